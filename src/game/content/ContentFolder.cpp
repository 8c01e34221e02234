#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/UpdateDataParser.h"

namespace skyvale {

void UpdateAPIManager::Awake()
{
    if (!BecomeInstance(Instance))
        return;
    SetAllFilesPath();
    if (Files::Exists(commonMediaFolderPath))
        Run(UpdateMedia());
}

QString UpdateAPIManager::GetExternalStoragePath()
{
    return ContentPaths::EnsureRoot();
}

void UpdateAPIManager::SetAllFilesPath()
{
    saveDataDirectoryPath = GetExternalStoragePath();
    allCampaignFilePath = ContentPaths::CampaignList();
    quizJsonFilePath = ContentPaths::QuizFile();
    uiTextJsonFilePath = ContentPaths::UiTextFile();
    popupsTextJsonFilePath = ContentPaths::PopupsFile();
    commonMediaFolderPath = ContentPaths::CommonMedia();
    questionImagesPath = ContentPaths::QuestionPictures();
    questionVideosPath = ContentPaths::QuestionVideos();
    charactersImagesPath = charactersImagesFolderPath = ContentPaths::CharacterPictures();
    videosFolderPath = saveDataDirectoryPath + "/videos";
    imagesFolderPath = saveDataDirectoryPath + "/images";
    backgroundVideoPath = Paths::Assets() + "/LumenKin2/videoBackground.mp4";
}

Sequence UpdateAPIManager::UntilCampaignsArrive()
{
    while (UpdateDataParser::Instance->campaignsUpdateData->campaigns.empty())
        co_await NextFrame();
}

Sequence UpdateAPIManager::SaveAllCampaignsToJson()
{
    co_await UntilCampaignsArrive();
    allCampaignsObj = UpdateDataParser::Instance->campaignsUpdateData;
    jsonOfDownloadedCampaigns = ToIndentedJson(*allCampaignsObj);
    Log::Trace(jsonOfDownloadedCampaigns);
    if (!Files::WriteText(allCampaignFilePath, jsonOfDownloadedCampaigns))
        ++missedFiles_;
    FillDropDownValues();
}

void UpdateAPIManager::SetCampaignsList()
{
    allCampaignsObj = std::make_shared<CampaignsUpdateData>();
    if (Files::Exists(allCampaignFilePath)) {
        QString error = "the file is unreadable";
        std::optional<CampaignsUpdateData> stored;
        if (const std::optional<QString> json = Files::ReadText(allCampaignFilePath))
            stored = json->isEmpty() ? CampaignsUpdateData{} : FromJson<CampaignsUpdateData>(*json, error);
        if (!stored) {
            Log::Error("Error in SetCampaignsList(): ", error);
            return;
        }
        allCampaignsObj = std::make_shared<CampaignsUpdateData>(std::move(*stored));
    }
    allcampaignsList.clear();
    for (const CampaignData& campaign : allCampaignsObj->campaigns)
        allcampaignsList.emplace_back(allCampaignsObj, &campaign);
}

SharedCampaign UpdateAPIManager::StoredCampaign(const QString& name) const
{
    const auto found = std::ranges::find(allcampaignsList, name, &CampaignData::name);
    return found == allcampaignsList.end() ? nullptr : *found;
}

const CampaignData* UpdateAPIManager::SelectedCampaign() const
{
    return StoredCampaign(Selection::CampaignName()).get();
}

void UpdateAPIManager::DeleteAllDownloadedFiles()
{
    // One that is under way would write the old campaign's files again.
    StopSequence(Refill);
    for (const QString& path :
         {quizJsonFilePath, uiTextJsonFilePath, allCampaignFilePath, popupsTextJsonFilePath, videosFolderPath,
          questionImagesPath, questionVideosPath, charactersImagesPath, commonMediaFolderPath,
          ContentPaths::TermsAndConditions(), ContentPaths::PrivacyPolicy()})
        Files::Remove(path);
    DeleteSelectedCampaignAndLangPlayerPrefs();
}

void UpdateAPIManager::DeleteSelectedCampaignAndLangPlayerPrefs()
{
    for (const QString& key : {Selection::LanguageKey, Selection::CampaignKey, Selection::AnnouncedCampaignKey,
                               Selection::AnnouncedLanguageKey})
        Prefs::Delete(key);
}

void UpdateAPIManager::SetToDefault()
{
    DeleteAllDownloadedFiles();
    ShowRestartScreenToApplyUpdate(false);
}

} // namespace skyvale
