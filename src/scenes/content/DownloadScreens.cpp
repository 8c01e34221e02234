/*
 * Builds what the player sees of a content download: three dialogs in the start-up layer for its
 * outcomes, a status sheet in the alerts layer, and a shield over the settings. UpdateAPIManager
 * receives the parts through its fields. Two callbacks derive the rest from those parts: the
 * shield and the sheet follow the progress and the status line, and the button that skips an
 * update follows the retry button.
 */
#include "engine/core/Scenes.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/AutoUpdateFromApiCtrl.h"
#include "scenes/Widgets.h"
#include "scenes/content/ContentScreens.h"

namespace skyvale {
namespace {

constexpr float BusyHeight = 52;

// Used in two dialogs, whose buttons thereby share one entry in the table of UI texts.
const Wording Restart{"restartGameTxt", "Restart"};

void RestartGame()
{
    Scenes::Load(0);
}

void BuildCompleteDialog(Node layer, UpdateAPIManager& store)
{
    const auto [dialog, card] = Notice(layer, "DownloadComplete", "check", Theme::Right);
    Heading(card, {"downloadCompletePopupTxt", "The quizzes are ready"});
    // The dialog itself goes along as the argument of CloseBtnClick.
    PrimaryButton(card, "CloseDownloadComplete", {"letsPlayTxt", "Let's play"}, "play")
        .OnClick(store, &UpdateAPIManager::CloseBtnClick, Ref<Object>(dialog));
    store.downloadCompleteScreen = dialog;
}

void BuildRestartDialog(Node layer, UpdateAPIManager& store)
{
    const auto [dialog, card] = Notice(layer, "RestartScreen", "refresh");
    store.downldCompleteRestartTxtGO =
        Body(card, {"setDefaultDataPopupTxt", "The downloaded content was removed. Restart to go on."})
            .Named("RestartText");
    PrimaryButton(card, "RestartGame", Restart).OnClick(store, RestartGame);
    store.restartScreen = dialog;
}

void BuildFailureDialog(Node layer, UpdateAPIManager& store, AutoUpdateFromApiCtrl& check)
{
    const auto [dialog, card] = Notice(layer, "ServerFailure", "alert");
    // Made without a wording, as code fills in the message. The two declared texts below are
    // listed for lookup and are not shown themselves.
    store.serverErrorMsgTxt = Body(card).Named("ServerFailureText");
    DeclareText(dialog, {"updateFailedTxt", "The update failed."});
    DeclareText(dialog, {"downloadAgainTxt", "Please try again later."});

    store.closeServerErrorPopupBtn =
        PrimaryButton(card, "CloseServerFailure", Words::Ok).OnClick(store, &UpdateAPIManager::HideServerErrorPopup);
    const Node retry = PrimaryButton(card, "RetryCheck", Words::CheckAgain, "refresh")
                           .OnClick(check, &AutoUpdateFromApiCtrl::RecallAutoUpdate);
    store.retryFromServerErrorPopupBtn = retry;
    store.restartFromServerErrorPopupBtn = SecondaryButton(card, "RestartGame", Restart).OnClick(store, RestartGame);
    // Retrying and restarting both lead back here for as long as the server fails.
    const Node skip = QuietButton(card, "SkipUpdate", Words::SkipUpdate).Hides(dialog);
    // Skipping is offered exactly when retrying is, so whoever shows or hides the retry button
    // decides on both. Skipping only hides the dialog and calls nothing on the store.
    KeepFresh(dialog, [skip, retry] { skip->SetActive(retry->IsActive()); });
    store.serverErrorMsgPopup = dialog;
}

Node BuildProgress(Node sheet, UpdateAPIManager& store)
{
    const Node progress = sheet.Child("Progress").Column().Hidden();
    store.progressButton = ProgressBar(progress, "DownloadProgress");
    store.downloadingUpdatesText =
        BusyLine(progress, "AskingServer", {"askingServerTxt", "Asking the server…"}).Height(BusyHeight);
    // Starts hidden, so when the progress first appears it shows the bar and the line about asking
    // the server.
    const Node fetching = BusyLine(progress, "Fetching", {"keepOpenTxt", "Please keep the game open"}).Hidden();
    store.downloadingTextStatus = fetching.Height(BusyHeight);

    // These lines are never shown from here. Declaring them puts their English into the table,
    // where code can look them up by identifier and campaigns can translate them.
    DeclareText(progress, {"downloadingUpdatesText", "Downloading updates…"});
    DeclareText(progress, {"downldCharacterTxt", "Downloading the scenery…"});
    DeclareText(progress, {"downldUIImagesTxt", "Downloading the characters…"});
    DeclareText(progress, {"downldQuestionsTxt", "Downloading the questions…"});
    DeclareText(progress, {"downldUITxt", "Putting it all together…"});
    return progress;
}

/// One sheet along the bottom serves the start-up screen and the menu alike. It outlasts both: the start-up screen
/// closes after the first campaign, while the others are still coming.
void BuildStatusSheet(Node layer, Node shield, UpdateAPIManager& store)
{
    const Node dock = layer.Child("StatusDock").MaxWidth(Theme::PageWidth);
    // Works on the node it is handed and captures nothing. Only the bottom inset changes: twice
    // the margin in landscape, the height of the top bar when upright.
    ByOrientation(dock, [](Node room, bool landscape) {
        room.Fill({Theme::Margin, Theme::Margin, 0, landscape ? 2 * Theme::Margin : Theme::TopBar});
    });
    const Node sheet = Card(dock.Column().Gather(Alignment::LowerCenter), "StatusSheet").Hidden();
    const auto status = Body(sheet).Named("StatusLine").Bold().Hidden();
    const Node progress = BuildProgress(sheet, store);
    DeclareText(dock, {"noCampaignOnServerTxt", "The server has no quiz for this game."});
    DeclareText(dock, {"unusableCampaignListTxt", "The server's answer makes no sense"});
    DeclareText(dock, {"filesMissingTxt", "Some files are missing. They will be fetched at the next start."});

    // The dock owns this callback because it stays shown, whereas the sheet and the shield start
    // hidden and could not wake themselves. The sheet appears for progress or for a status line
    // that is active and has text; an active but empty line leaves it hidden. The shield follows
    // progress alone, so a mere message does not block the settings.
    KeepFresh(dock, [shield, sheet, progress, status] {
        shield->SetActive(progress->IsActive());
        sheet->SetActive(progress->IsActive() || (status.Owner().IsActive() && !status->text.isEmpty()));
    });
    store.finishedTextGOUpdate = progress;
    store.finishedTextGO = status;
    // Read after Body has picked the ink, so this is the color that suits the sheet.
    store.statusTextInitColor = status->color;
}

} // namespace

void BuildDownloadScreens(const GameScene& scene)
{
    auto& store = scene.Manager<UpdateAPIManager>();
    BuildCompleteDialog(scene.startUp, store);
    BuildRestartDialog(scene.startUp, store);
    BuildFailureDialog(scene.startUp, store, scene.Manager<AutoUpdateFromApiCtrl>());
    // A view keeps presses from what lies beneath, and here a shade replaces its sky. It lies in
    // the settings layer, while the sheet goes into the alerts layer and is not covered by it as a
    // child would be.
    const Node shield = View(scene.settings, "DownloadShield").Background(Theme::Shade());
    BuildStatusSheet(scene.alerts, shield.Hidden(), store);
}

} // namespace skyvale
