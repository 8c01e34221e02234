/*
 * Fills a data folder from a campaign list without running the game's download. InstallInto points
 * the global paths and preferences at the folder, stores the list, copies each campaign's media to
 * where the game looks for them, then records the choice of campaign and language and the list's
 * digest. Media are copied for all campaigns, but the quiz is built for the chosen one only.
 */
#include "support/game/StoredContent.h"

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/CampaignRules.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/download/AutoUpdateFromApiCtrl.h"
#include "game/download/DownloadStatus.h"

#include <QFileInfo>

namespace skyvale {
namespace {

using namespace ContentPaths;

// QFile::copy needs the folder to exist and never overwrites. When two campaigns share a language,
// the second copy of its terms therefore changes nothing.
void Copy(const QString& source, const QString& path)
{
    Files::CreateFolder(QFileInfo(path).path());
    QFile::copy(source, path);
}

/// Pictures keep their own format, which the game tells from their content.
void CopyMedia(const CampaignData& campaign, const StoredContent& content)
{
    // With an origin of X, the link X/media/a.png is read from /media/a.png under the media
    // folder. A link that begins otherwise, such as an empty one for a question without a picture,
    // is skipped.
    const auto copy = [&](const QString& link, const QString& path) {
        if (link.startsWith(content.origin))
            Copy(content.mediaFolder + link.mid(content.origin.size()), path);
    };
    for (const CampaignTranslations& each : campaign.translations) {
        const QString folder = ScreenMedia(campaign.name, each.language);
        copy(each.logo, folder + Logo + PictureExtension);
        copy(each.backgroundImage, folder + BackgroundImage + PictureExtension);
        copy(each.splashScreenImage, folder + SplashScreen + PictureExtension);
        copy(each.backgroundVideo, folder + BackgroundVideo + VideoExtension);
        const QString document = '/' + each.language + ".txt";
        Copy(content.mediaFolder + "/termsandConditions" + document, TermsAndConditions() + document);
        Copy(content.mediaFolder + "/privacypolicy" + document, PrivacyPolicy() + document);
    }
    // Files are found by position, counted from 0, so the order in the list decides which picture
    // belongs to whom.
    for (int position = 0; position < std::ssize(campaign.characters); ++position)
        copy(campaign.characters[position].image, CharacterPicture(campaign.name, position));
    for (int position = 0; position < std::ssize(campaign.questions); ++position) {
        for (const QuestionTranslations& each : campaign.questions[position].translations) {
            copy(each.image, QuestionPictures(campaign.name, each.language) + Numbered(position) + PictureExtension);
            copy(each.video, QuestionVideos(campaign.name, each.language) + Numbered(position) + VideoExtension);
        }
    }
}

void Select(const CampaignsUpdateData& list, const QString& name, const QString& language)
{
    const auto& campaigns = list.campaigns;
    // The row counts from 0, so naming the second campaign gives 1.
    const auto row = name.isEmpty() ? 0 : std::ranges::find(campaigns, name, &CampaignData::name) - campaigns.begin();
    const CampaignData& campaign = campaigns.at(row);
    const QStringList languages = OfferedLanguages(campaign);
    const qsizetype languageRow = language.isEmpty() ? 0 : languages.indexOf(language);

    Prefs::SetInt(Selection::CampaignIndexKey, int(row));
    Prefs::SetInt(Selection::LanguageIndexKey, int(languageRow));
    // The chosen and the announced value are stored alike, so the two never differ when the game
    // starts.
    for (const QString& key : {Selection::CampaignKey, Selection::AnnouncedCampaignKey})
        Prefs::SetString(key, campaign.name);
    for (const QString& key : {Selection::LanguageKey, Selection::AnnouncedLanguageKey})
        Prefs::SetString(key, languages.value(languageRow));
    SaveQuiz(BuildQuiz(campaign, Selection::Language()));
}

} // namespace

void StoredContent::InstallInto(const QString& dataFolder) const
{
    // Must come first: the path functions used below take no data folder, and the preferences have
    // to be open before Select writes to them.
    Paths::SetData(dataFolder);
    Prefs::Open(dataFolder);

    const CampaignsUpdateData list = FromJson<CampaignsUpdateData>(listJson).value();
    Files::WriteText(CampaignList(), listJson);
    for (const CampaignData& each : list.campaigns)
        CopyMedia(each, *this);
    Select(list, campaign, language);
    DownloadStatus::End(false);
    // Taken from the very text that was stored above, so a list that differs in a single character
    // has another digest.
    DownloadStatus::SetDigest(AutoUpdateFromApiCtrl::CalculateMD5FromString(listJson));
    Prefs::Save();
}

} // namespace skyvale
