#include "game/content/ContentPaths.h"

#include "engine/platform/Files.h"

#include <QCryptographicHash>

#include <algorithm>

namespace skyvale {
namespace {

constexpr int MaxNameBytes = 255;
/// Opens every encoded name, and therefore no ordinary one.
constexpr QChar EncodedMark = u'%';

bool IsOrdinary(const QString& name)
{
    const auto isUnsafe = [](QChar each) {
        return each == u'/' || each == u'\\' || each.category() == QChar::Other_Control;
    };
    const bool isOnlyDots = name.count(u'.') == name.size();
    return !isOnlyDots && !name.startsWith(EncodedMark) && std::ranges::none_of(name, isUnsafe) &&
           name.isValidUtf16() && name.toUtf8().size() <= MaxNameBytes;
}

} // namespace

QString SafeFolderName(const QString& name)
{
    if (IsOrdinary(name))
        return name;
    // A digest has one length whatever the name's, and unlike UTF-8 the raw units tell broken surrogates apart.
    const QByteArrayView units(reinterpret_cast<const char*>(name.constData()), name.size() * sizeof(QChar));
    return EncodedMark + QString::fromLatin1(QCryptographicHash::hash(units, QCryptographicHash::Sha256).toHex());
}

namespace ContentPaths {
namespace {

QString Subfolder(const QString& folder, const QString& name)
{
    return folder + '/' + SafeFolderName(name);
}

} // namespace

QString Root()
{
    return Paths::Data() + "/SkyvaleUpdateData";
}

QString EnsureRoot()
{
    Files::CreateFolder(Root());
    return Root();
}

QString CampaignList()
{
    return Root() + "/api_json";
}

QString QuizFile()
{
    return Root() + "/QuestionSV.json";
}

QString UiTextFile()
{
    return Root() + "/UITextSV.json";
}

QString PopupsFile()
{
    return Root() + "/PopupsSV.json";
}

QString CommonMedia()
{
    return Root() + "/CampaignsCommonMedia";
}

QString CharacterPictures()
{
    return Root() + "/CharactersImgs";
}

QString QuestionPictures()
{
    return Root() + "/QuestionsImgs";
}

QString QuestionVideos()
{
    return Root() + "/QuestionsVideos";
}

QString TermsAndConditions()
{
    return Root() + "/TermsAndConditions";
}

QString PrivacyPolicy()
{
    return Root() + "/PrivacyPolicy";
}

QString ScreenMedia(const QString& campaign, const QString& language)
{
    return Subfolder(Subfolder(CommonMedia(), campaign), language);
}

QString QuestionPictures(const QString& campaign, const QString& language)
{
    return Subfolder(Subfolder(QuestionPictures(), campaign), language);
}

QString QuestionVideos(const QString& campaign, const QString& language)
{
    return Subfolder(Subfolder(QuestionVideos(), campaign), language);
}

QString CharacterPictures(const QString& campaign)
{
    return Subfolder(CharacterPictures(), campaign);
}

QString Numbered(int position)
{
    return '/' + QString::number(position);
}

QString CharacterPicture(const QString& campaign, int position)
{
    return CharacterPictures(campaign) + Numbered(position) + PictureExtension;
}

} // namespace ContentPaths
} // namespace skyvale
