/*
 * Requests the campaign list, narrows it to this game and then either replaces the content on the
 * device or tells the player why not. Old files are deleted only once a usable list with at least
 * one campaign has arrived, so a failed request costs nothing. The store's isDownloadingNow keeps
 * a second download out: a failure clears it here, a success leaves that to the media download.
 * The remaining checks weigh the stored campaigns and the download status to decide whether an
 * alert is due.
 */
#include "game/download/UpdateDataParser.h"

#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/platform/Json.h"
#include "engine/ui/Label.h"
#include "game/Services.h"
#include "game/content/CampaignRules.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/DownloadStatus.h"
#include "game/lobby/LobbyManager2.h"
#include "game/ui/arabic/ArabicTranslatorCtrl.h"

namespace skyvale {
namespace {

constexpr float PauseAfterDeleting = 0.3f;
constexpr float FailureMessageSeconds = 4;

UpdateAPIManager& Store()
{
    return *UpdateAPIManager::Instance;
}

bool IsSelectedAndEmpty(const CampaignData& campaign)
{
    // Other campaigns may be without questions; just the selected one would leave the player with
    // nothing to play.
    return campaign.name == Selection::CampaignName() && campaign.questions.empty();
}

void ShowFailure(const QString& message)
{
    Store().ShowProgressMsg(message, Qt::red, FailureMessageSeconds);
}

void ShowFailureBecause(const QString& reason)
{
    Log::Error("The campaign request failed: ", reason);
    ShowFailure(Concat(UiTextOrBuiltIn("updateFailedTxt"), "\n(", reason, ")"));
}

} // namespace

bool IsServerFailure(const QString& error)
{
    // Goes by the wording alone: "Internal Server Error" counts as the server's failure,
    // "Connection refused" does not.
    return error.contains("Error");
}

void UpdateDataParser::Awake()
{
    // A link set in the scene wins over the one from the configuration.
    if (BecomeInstance(Instance) && campaignsDownloadLink.isEmpty())
        campaignsDownloadLink = Services::Config().content + "/api/v1/campaigns?gameId=12";
}

void UpdateDataParser::DownloadCampainUpdData()
{
    if (Store().isDownloadingNow)
        Log::Warning("A download is already running");
    else
        Run(_DownloadCampainUpdData(campaignsDownloadLink));
}

Sequence UpdateDataParser::_DownloadCampainUpdData(QString url)
{
    HttpRequest request = Http::Get(url);
    Store().finishedTextGOUpdate->Show();
    Store().SetStatusTextInitColor();
    Store().ShowStatus(UiTextOrBuiltIn("downloadingUpdatesText"));
    // Set before the first wait, so that a second request is refused while this one is still on
    // its way.
    Store().isDownloadingNow = true;
    co_await request;

    if (request.Failed()) {
        ReportRequestError(request.Error());
    } else if (!ReadCampaigns(request.Text())) {
        ShowFailureBecause(UiTextOrBuiltIn("unusableCampaignListTxt"));
    } else if (campaignsUpdateData->campaigns.empty()) {
        ReportNoCampaign();
    } else {
        co_await ReplaceContent();
        // The media sequences are still running at this point. Going on to the lines below would
        // clear the flag and report a failure in the middle of the download.
        co_return;
    }
    Store().finishedTextGOUpdate->Hide();
    Store().isDownloadingNow = false;
    // Raised after the flag is cleared, so a listener may start another attempt at once.
    onUpdateFinished.Raise(false, {});
}

bool UpdateDataParser::ReadCampaigns(const QString& json)
{
    resultsJson = json;
    std::optional<CampaignsUpdateData> list = FromJson<CampaignsUpdateData>(json);
    if (!list) {
        // An empty list takes the place of the previous one, so readers can go on using the
        // pointer without a test.
        campaignsUpdateData = std::make_shared<CampaignsUpdateData>();
        return false;
    }
    const LobbyManager2& lobby = *LobbyManager2::Instance;
    KeepCompatible(*list, ToString(lobby.distributionModel), lobby.gameNameForAPIServer);
    Log::Info("Campaigns for this game: ", list->campaigns.size());
    campaignsUpdateData = std::make_shared<CampaignsUpdateData>(std::move(*list));
    // Judged after the filtering. An empty list is still a valid answer and leads to
    // ReportNoCampaign, but a first campaign without a name is refused, because ReplaceContent
    // selects it by that name.
    return campaignsUpdateData->campaigns.empty() || !campaignsUpdateData->campaigns.front().name.isEmpty();
}

Sequence UpdateDataParser::ReplaceContent()
{
    // Has to come before the deletion. In the other order, a game killed between the two would
    // have lost its files without knowing it.
    DownloadStatus::Begin();
    Store().DeleteAllDownloadedFiles();
    co_await Seconds(PauseAfterDeleting);

    UpdateAPIManager& store = Store();
    // The earlier choice may not be in the new list, so the first campaign becomes the selected
    // one.
    Prefs::SetString(Selection::CampaignKey, campaignsUpdateData->campaigns.front().name);
    store.HideDownloadingUpdatesStatus();
    store.ShowUpdateView();
    store.DisableDownloadControls();
    store.SetStatusTextInitColor();
    store.ShowCampaignDownloadErrorMsg({});
    store.FillDropDownValues();
    // Starts the sequences without waiting for them, so the line below runs while files are still
    // arriving.
    store.UpdateGameFromAPI();
    if (ArabicTranslatorCtrl::Instance)
        ArabicTranslatorCtrl::Instance->SetupAllTexts();
}

void UpdateDataParser::ReportRequestError(const QString& error)
{
    if (IsServerFailure(error)) {
        Log::Error(error);
        Run(Store().ResetUIOnServerFailure(error, ServerErrorOnScreen::ManualUpdate));
    } else {
        ShowFailureBecause(error);
    }
}

void UpdateDataParser::ReportNoCampaign()
{
    UpdateAPIManager::DeleteSelectedCampaignAndLangPlayerPrefs();
    ShowFailure(UiTextOrBuiltIn("noCampaignOnServerTxt"));
    CheckCampaignMissingData_And_ShowAlert();
}

void UpdateDataParser::DownloadConfirmationInputResult(bool continueDownloading)
{
    // The question disappears whatever the answer, and before the download puts up its own status.
    ShowHideDownloadConfirmation(false);
    if (continueDownloading)
        DownloadCampainUpdData();
}

void UpdateDataParser::ShowHideDownloadConfirmation(bool activeStatus)
{
    Store().downloadConfirmationScreenGO->SetActive(activeStatus);
}

void UpdateDataParser::UpdateDownloadProgress(const QString& progressTextIdentifier, float progressVal)
{
    Store().UpdateDownloadProgress(progressVal);
    Store().ShowStatus(UiTextOrBuiltIn(progressTextIdentifier));
}

void UpdateDataParser::finishDownload()
{
    onUpdateFinished.Raise(true, resultsJson);
}

bool UpdateDataParser::IsCampaingInfoMissing() const
{
    // Looks at the campaigns the store holds, while CheckCampaignMissingData words its message
    // from the list of the last request.
    const std::vector<SharedCampaign>& stored = Store().allcampaignsList;
    return stored.empty() || DownloadStatus::IsUnfinished() ||
           std::ranges::any_of(stored, [](const SharedCampaign& each) { return IsSelectedAndEmpty(*each); });
}

// The first reason that fits wins. Before any request has succeeded the list is empty, so the text
// about a missing campaign comes up even when a download was also left unfinished.
QString UpdateDataParser::CheckCampaignMissingData() const
{
    if (campaignsUpdateData->campaigns.empty())
        return UiTextOrBuiltIn("noCampaignTxt");
    if (std::ranges::any_of(campaignsUpdateData->campaigns, IsSelectedAndEmpty))
        return "Error: No questions are linked to this campaign";
    if (DownloadStatus::IsUnfinished())
        return "Error: Campaign Data not downloaded properly last time. Download again!";
    return "Server Error!";
}

void UpdateDataParser::CheckCampaignMissingData_And_ShowAlert()
{
    // Worked out first, because both the message and the visibility of the alert follow from it.
    needToCheckAPIData = IsCampaingInfoMissing();
    Store().ShowCampaignDownloadErrorMsg(needToCheckAPIData ? CheckCampaignMissingData() : QString());
    Store().SetActiveApiAlertText(needToCheckAPIData);
}

int UpdateDataParser::GetCampaignIDByName(const QString& name)
{
    const QString json = Files::ReadText(ContentPaths::EnsureRoot() + "/CampaingsNamesAndIds.json").value_or("");
    const auto ids = json.isEmpty() ? std::nullopt : FromJson<TextMap<int>>(json);
    // Points into the map held by ids, so it must be read before that goes out of scope. A missing
    // file, unreadable contents and an unknown name all end as null here.
    const int* id = ids ? ids->Find(name) : nullptr;
    return id ? *id : -1;
}

} // namespace skyvale
