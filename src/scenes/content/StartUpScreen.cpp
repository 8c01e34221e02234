/*
 * Builds the screen shown during the check for new quizzes and hands its parts to
 * AutoUpdateFromApiCtrl, whose methods the buttons call. The notice and the card of choices start
 * hidden, so the busy line is what the player sees first; moving on from there is up to the
 * controller.
 */
#include "game/content/UpdateAPIManager.h"
#include "game/download/AutoUpdateFromApiCtrl.h"
#include "scenes/Widgets.h"
#include "scenes/content/ContentScreens.h"

namespace skyvale {
namespace {

/// The sheet that follows a download lies over the foot of this screen.
constexpr float RoomForProgress = 280;

Node BuildChoices(Node parent, AutoUpdateFromApiCtrl& check, const UpdateAPIManager& store)
{
    const Node card = Card(parent, "StartUpChoices").Hidden();
    // Starts without a wording, and the two texts declared below are not tied to a widget here.
    check.reasonTxt = Body(card).Named("StartUpReason");
    DeclareText(parent, {"firstDownloadTxt", "Welcome! Download the quizzes and you are ready to play."});
    DeclareText(parent, {"serverUnreachableTxt", "The quiz server cannot be reached."});

    PrimaryButton(card, "DownloadContent", {"downloadQuizzesTxt", "Download the quizzes"}, "download")
        .OnClick(check, &AutoUpdateFromApiCtrl::StartUpdate);
    SecondaryButton(card, "RetryCheck", Words::CheckAgain, "refresh")
        .OnClick(check, &AutoUpdateFromApiCtrl::RecallAutoUpdate);
    const Node skip =
        QuietButton(card, "SkipUpdate", Words::SkipUpdate).OnClick(check, &AutoUpdateFromApiCtrl::CloseAutoUpdCanvas);
    // Skipping is offered only while at least one campaign is in the list; with an empty list,
    // downloading and checking again are the only buttons. The card watches for the button, which
    // could not switch itself back on once hidden. The store is held by reference and must outlive
    // the card.
    KeepFresh(card, [skip, &store] { skip->SetActive(!store.allcampaignsList.empty()); });
    return card;
}

} // namespace

void BuildStartUpScreen(const GameScene& scene)
{
    auto& check = scene.Manager<AutoUpdateFromApiCtrl>();
    const Node view = OpaqueView(scene.startUp, "StartUpScreen");
    const Node page = Page(view);
    ByOrientation(Logo(page).Height(240), [](Node logo, bool landscape) { logo.MaxHeight(landscape ? 140 : 240); });

    check.autoUpdateCanvasGO = view;
    check.connectingToServerMsgGO =
        BusyLine(page, "CheckingForUpdates", {"checkingUpdatesTxt", "Looking for new quizzes…"});
    const Node notice = page.Child("UpdateNotice").Column().Padding({.bottom = RoomForProgress}).Hidden();
    Heading(notice, {"newContentTxt", "New quizzes are on their way"});
    check.autoUpdatePopupGO = notice;
    check.choicesGO = BuildChoices(page, check, scene.Manager<UpdateAPIManager>());
}

} // namespace skyvale
