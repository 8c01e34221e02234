/*
 * Fetches the media of each campaign in turn, file by file, and counts what could not be had.
 * UpdateGameFromAPI resets the count and starts the sequences; DownloadUIImagesVideos then takes a
 * campaign's translations, its questions and last EndCampaign. A failed file does not stop the
 * walk. After the last campaign the count decides what DownloadStatus remembers and what the
 * player is told.
 */
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/media/Pictures.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/ui/Selectable.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/DownloadStatus.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/download/UpdateDataParser.h"

namespace skyvale {
namespace {

constexpr int FramesAfterFile = 3;

struct ProgressStep {
    const char* identifier;
    float fill;
};

// Each step is named after the part that has ended, while its text announces the next. The first
// two are shown for each translation, so a campaign with two passes 0.2, 0.5, 0.2, 0.5, 0.75 and
// 0.95.
constexpr ProgressStep AfterLogo{"downldCharacterTxt", 0.2f};
constexpr ProgressStep AfterDocuments{"downldUIImagesTxt", 0.5f};
constexpr ProgressStep AfterCharacters{"downldQuestionsTxt", 0.75f};
constexpr ProgressStep AfterQuestions{"downldUITxt", 0.95f};

void Show(ProgressStep step)
{
    UpdateDataParser::Instance->UpdateDownloadProgress(step.identifier, step.fill);
}

const QString emptyStr, dotPNG = ".png", dotJPG = ".jpg", dotJPEG = ".jpeg", dotTGA = ".tga";

bool NamesAPicture(const QString& link)
{
    // The extension may stand anywhere in the link, so "logo.png?v=2" counts as a picture too. The
    // match is case-sensitive.
    return link.contains(dotPNG) || link.contains(dotJPG) || link.contains(dotJPEG) || link.contains(dotTGA);
}

/// Meant for the big screen of a hosted event, and of no use on a player's device.
const QString HostOnlyVideo = "tutorVidServerSide.mp4";

} // namespace

void UpdateAPIManager::UpdateGameFromAPI()
{
    // Reset before the sequences start, or the misses of an earlier download would mark this one
    // as incomplete.
    missedFiles_ = 0;
    Run(SaveAllCampaignsToJson());
    APIUpdateBtn->interactable = false;
    Run(_SaveUITextToJsonFile());
    Run(_SaveQuestionsToJsonFile());
    Run(DownloadUIImagesVideos());
    Prefs::Delete(Selection::CampaignIndexKey);
    Prefs::Delete(Selection::LanguageIndexKey);
}

Sequence UpdateAPIManager::DownloadUIImagesVideos()
{
    // Held here, because every refill of the dropdowns replaces the store's own list and current campaign.
    const SharedCampaigns list = UpdateDataParser::Instance->campaignsUpdateData;
    for (const CampaignData& each : list->campaigns) {
        // Points at one campaign but shares ownership of the whole list, so whoever keeps the
        // campaign also keeps the memory it lies in.
        const SharedCampaign campaign(list, &each);
        currentCampaign = campaign;
        // Needed again for each campaign, because EndCampaign switches the dropdowns back on.
        SetDropDownsInteractable(false);
        for (const CampaignTranslations& translation : campaign->translations) {
            co_await DownloadScreenMedia(campaign->name, translation);
            co_await GDRPScreenCtrl::Instance->DownloadGdrpDataFromServer();
            Show(AfterDocuments);
            co_await DownloadCharacters(campaign);
        }
        Show(AfterCharacters);
        co_await DownloadQuestionMedia(campaign);
        Show(AfterQuestions);
        // Compares addresses and not contents, so just the final element counts as the last, even
        // if another campaign equals it.
        EndCampaign(&each == &list->campaigns.back());
    }
}

Sequence UpdateAPIManager::DownloadScreenMedia(QString campaignName, CampaignTranslations translation)
{
    downloadLinks = {translation.logo, translation.backgroundImage, translation.backgroundVideo,
                     translation.splashScreenImage};
    // These names refer to the elements of the member, so their order must match the list assigned
    // above.
    const auto& [logo, background, video, splash] = downloadLinks;
    const QString folder = ContentPaths::ScreenMedia(campaignName, translation.language);
    Files::CreateFolder(folder);
    co_await DownloadImage(logo, ContentPaths::Logo, folder);

    // The progress display appears once the logo is dealt with, also when its link was empty or
    // failed.
    HideDownloadingUpdatesStatus();
    downloadingTextStatus->Show();
    downloadBtnGO->Show();
    Show(AfterLogo);

    co_await DownloadImage(background, ContentPaths::BackgroundImage, folder);
    co_await DownloadVideo(video, ContentPaths::BackgroundVideo, folder);
    co_await DownloadImage(splash, ContentPaths::SplashScreen, folder);
}

Sequence UpdateAPIManager::DownloadCharacters(SharedCampaign campaign)
{
    allCharactersSprites.assign(campaign->characters.size(), {});
    const QString folder = ContentPaths::CharacterPictures(campaign->name);
    // The file is named after the character's place in the list and not after its link, so a
    // reader has to count in the same order.
    for (int position = 0; position < std::ssize(campaign->characters); ++position)
        co_await DownloadImage(campaign->characters[position].image, ContentPaths::Numbered(position), folder);
}

Sequence UpdateAPIManager::DownloadQuestionMedia(SharedCampaign campaign)
{
    for (int position = 0; position < std::ssize(campaign->questions); ++position) {
        // The number is the question's place in the campaign and not a count of files: if just the
        // question at position 2 has a picture, its file is still named from 2.
        const QString file = ContentPaths::Numbered(position);
        for (const QuestionTranslations& each : campaign->questions[position].translations) {
            if (!each.image.isEmpty())
                co_await DownloadImage(each.image, file, ContentPaths::QuestionPictures(campaign->name, each.language));
            if (!each.video.isEmpty())
                co_await DownloadVideo(each.video, file, ContentPaths::QuestionVideos(campaign->name, each.language));
        }
    }
}

void UpdateAPIManager::EndCampaign(bool isLast)
{
    // Recorded before the listeners are called, so that one that asks for the status gets the new
    // answer. Until the last campaign is done, the download stays marked as unfinished.
    if (isLast)
        DownloadStatus::End(missedFiles_ > 0);
    // A listener that fails must not leave the player behind the progress bar.
    World::Guard([] { UpdateDataParser::Instance->finishDownload(); });
    if (isLast)
        ShowDownloadEnded();
    shouldRestartScene = true;
    SetDropDownsInteractable(true);
    UpdateAllImages();
    DownloadStatus::NoteUpdated();
    FillDropDownValues();
    // Comes after the status is recorded and the dropdowns are refilled, because the check reads
    // both the status and the store's campaigns.
    if (isLast)
        UpdateDataParser::Instance->CheckCampaignMissingData_And_ShowAlert();
}

void UpdateAPIManager::ShowDownloadEnded()
{
    isDownloadingNow = false;
    finishedTextGOUpdate->Hide();
    downloadCompleteScreen->Show();
    // A complete download takes the status text away; one with gaps keeps it, in red.
    if (missedFiles_ == 0) {
        finishedTextGO->Hide();
        return;
    }
    Log::Error("The download missed ", missedFiles_, " files");
    SetStatusTextColor(Qt::red);
    ShowStatus(UiTextOrBuiltIn("filesMissingTxt"));
}

Sequence UpdateAPIManager::DownloadImage(QString downloadlink, QString fileName, QString saveLocalFolderPath)
{
    // A campaign without this picture is no failure: nothing is counted and no frames are spent.
    if (downloadlink == emptyStr)
        co_return;
    HttpRequest request = Http::Get(downloadlink);
    co_await request;

    if (request.Failed()) {
        Log::Error("DownloadImage error: ", request.Error(), "\tfilename : ", fileName,
                   "\tPath : ", saveLocalFolderPath, "\tLink : ", downloadlink);
        NoteFailedFetch(request, downloadlink);
    } else if (NamesAPicture(downloadlink)) {
        // The stored name has one fixed extension whatever the link's was, because StorePicture
        // encodes each picture anew as PNG.
        StorePicture(request.Bytes(), saveLocalFolderPath + fileName + ContentPaths::PictureExtension);
    }
    co_await PauseAfterFile();
}

// Gives a few frames back to the game between files, after failed ones as well.
Sequence UpdateAPIManager::PauseAfterFile()
{
    for (int frame = 0; frame < FramesAfterFile; ++frame)
        co_await EndOfFrame();
}

QImage UpdateAPIManager::TextureToTexture2D(const QImage& texture)
{
    return texture.convertToFormat(texture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
}

void UpdateAPIManager::StorePicture(const QByteArray& bytes, const QString& path)
{
    const QImage picture = Pictures::Decode(bytes);
    // Bytes that hold no picture write nothing and leave the count alone. A picture that was
    // decoded but could not be written counts as missed.
    if (!picture.isNull() && !Files::WriteBytes(path, Pictures::EncodePng(TextureToTexture2D(picture))))
        ++missedFiles_;
}

Sequence UpdateAPIManager::DownloadVideo(QString downloadlink, QString fileName, QString saveLocalFolderPath)
{
    if (downloadlink.isEmpty() || downloadlink.contains(HostOnlyVideo)) {
        Log::Info(HostOnlyVideo, " was skipped on the client side");
        co_return;
    }
    HttpRequest request = Http::Download(downloadlink, saveLocalFolderPath + fileName + ContentPaths::VideoExtension);
    co_await request;

    if (!request.Failed())
        co_return;
    // A video goes straight to its file, so a full disk can fail the request as well as the
    // network can, and the log tells the two apart.
    Log::Error(request.Failure() == HttpFailure::Write ? "Can't write a new file: " : "DownloadVideo error: ",
               request.Error());
    NoteFailedFetch(request, downloadlink);
}

void UpdateAPIManager::NoteFailedFetch(const HttpRequest& request, const QString& link)
{
    // A status below 500, such as 404, is the server's answer that the file is not to be had, and
    // asking again would hardly change it. A 503, a lost connection or a failed write may pass, so
    // those count as missed, provided that the link is a web address.
    const bool isRefused = request.Failure() == HttpFailure::Status && request.Status() < 500;
    if (!isRefused && Http::IsWebAddress(link))
        ++missedFiles_;
}

} // namespace skyvale
