/*
 * Drives the content menu: a sliding sub menu that leads to the update view or to the choice of
 * content, and the popups that report how a download went. Both menu entries pass through the same
 * toggle and then store their own state over the one it left. Progress messages and server
 * failures share one status line, and both set its colour before they show the text. What has to
 * wait, such as taking a message down again, runs as a sequence beside the normal calls.
 */
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/content/UITextHolder.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/SubMenuButtonMover.h"
#include "game/lobby/LobbyManager2.h"

namespace skyvale {
namespace {

constexpr float SlideStagger = 0.1f;
constexpr float ServerErrorStatusSeconds = 3;
constexpr float CounterResetDelay = 2;

} // namespace

void UpdateAPIManager::Update()
{
    // A field that is not assigned counts as empty, so the button is not offered from here until
    // both fields exist and hold text.
    const auto holdsText = [](const Ref<InputField>& field) { return field && !field->text.isEmpty(); };
    if (holdsText(campaignIDInput) && holdsText(gameLanguageInput))
        OfferUpdateButton();
}

void UpdateAPIManager::OfferUpdateButton()
{
    APIUpdateBtn->Owner().Show();
    APIUpdateBtn->interactable = true;
}

void UpdateAPIManager::APISubMenuAnimateBtnClick()
{
    // One flag gives both the direction of the slide and the stored state: from false a click
    // opens the menu and stores SubMenu, the next click closes it and stores None. The sequence
    // gets the flag by value, so a later click does not turn round a slide that has begun.
    flipflop = !flipflop;
    Run(AnimateSubMenu(flipflop));
    currentApiMenuState = flipflop ? APIMenuState::SubMenu : APIMenuState::None;
}

Sequence UpdateAPIManager::AnimateSubMenu(bool canShowSubMenu)
{
    for (const Ref<Object>& button : apiSettingSubMenuBtnsToMove) {
        if (auto* mover = button->Find<SubMenuButtonMover>())
            mover->ShowHideSubMenu(canShowSubMenu);
        // The pause follows a button without a mover too, so the rhythm depends on the number of
        // entries. With three buttons the slides start at about 0, 0.1 and 0.2 seconds.
        co_await Seconds(SlideStagger);
    }
}

void UpdateAPIManager::ClickOpenUpdateMenu()
{
    // Has to come first, because it stores SubMenu or None in `currentApiMenuState`. Called later,
    // it would overwrite the Update state set below.
    APISubMenuAnimateBtnClick();
    currentApiMenuState = APIMenuState::Update;
    updateMenuGO->Show();
    ResetDownloadProgress();
    OfferUpdateButton();
    selectYourContentTextGO->Hide();
    HideDropDownMenu();
}

void UpdateAPIManager::ClickOpenContentChangeMenu()
{
    // As in `ClickOpenUpdateMenu`, the toggle goes before the state it would otherwise overwrite.
    APISubMenuAnimateBtnClick();
    currentApiMenuState = APIMenuState::ChangeContent;
    updateMenuGO->Show();
    FillDropDownValues();
    selectYourContentTextGO->Show();
    APIUpdateBtn->Owner().Hide();
    campaignDropDown->Owner().Show();
    languageDropDown->Owner().Show();
}

void UpdateAPIManager::CloseBtnClick(Ref<Object> obj)
{
    obj->Hide();
    if (shouldRestartScene)
        Scenes::Load("Quiz 1");
    StatusText().text.clear();
}

void UpdateAPIManager::SetUpdateViewActive(bool active)
{
    // The two fields are optional and are skipped when unassigned. The buttons below are used
    // without a test and must be assigned.
    for (const Ref<InputField>& field : {campaignIDInput, gameLanguageInput})
        if (field)
            field->Owner().SetActive(active);
    APIUpdateBtn->Owner().SetActive(active);
    closeUpdateMenuBtn->Owner().SetActive(active);
    downloadBtnGO->SetActive(active);
}

void UpdateAPIManager::ShowUpdateView()
{
    SetUpdateViewActive(true);
    // Being visible and being interactable are separate. `DisableDownloadControls` may have
    // switched the button off, and showing it again does not undo that.
    downloadBtnGO->Get<Button>().interactable = true;
}

void UpdateAPIManager::HideUpdateView()
{
    SetUpdateViewActive(false);
    // The drop-downs go as well, although `ShowUpdateView` does not bring them back.
    // `ClickOpenContentChangeMenu` does that.
    HideDropDownMenu();
}

void UpdateAPIManager::HideDropDownMenu()
{
    campaignDropDown->Owner().Hide();
    languageDropDown->Owner().Hide();
}

void UpdateAPIManager::SetDropDownsInteractable(bool interactable)
{
    campaignDropDown->interactable = languageDropDown->interactable = interactable;
}

void UpdateAPIManager::DisableDownloadControls()
{
    downloadBtnGO->Get<Button>().interactable = false;
    SetDropDownsInteractable(false);
}

void UpdateAPIManager::ShowRestartScreenToApplyUpdate(bool isDownloadFinishedPopUp)
{
    // The registration popup is closed first, so that it does not stay up together with the
    // restart screen.
    if (const auto& lobby = LobbyManager2::Instance; lobby && lobby->registrationDataFillPopup->IsActive())
        lobby->ShowHideRegFillDataPopup(false);
    QString& text = downldCompleteRestartTxtGO->Get<UiText>().text;
    // The label's present text is passed as the fallback, so it has to be read before it is
    // replaced.
    text = UiTextOr(isDownloadFinishedPopUp ? "downloadCompletePopupTxt" : "setDefaultDataPopupTxt", text);
    restartScreen->Show();
}

void UpdateAPIManager::TryToConnectToNetwork()
{
    Log::Info("TryToConnectToNetwork");
}

Sequence UpdateAPIManager::ResetCounter()
{
    // Clicks made during these two seconds are wiped with the earlier ones, and they do not
    // lengthen the wait.
    co_await Seconds(CounterResetDelay);
    counterCLicks = 0;
}

UiText& UpdateAPIManager::StatusText() const
{
    return finishedTextGO->Get<UiText>();
}

void UpdateAPIManager::ShowStatus(const QString& text)
{
    StatusText().text = text;
    finishedTextGO->Show();
}

void UpdateAPIManager::SetStatusTextColor(QColor color)
{
    if (UiText* status = finishedTextGO ? finishedTextGO->Find<UiText>() : nullptr) {
        // The label keeps its own alpha. An opaque red given to a label with alpha 128 turns it
        // red and leaves it half transparent.
        color.setAlpha(status->color.alpha());
        status->color = color;
    }
}

void UpdateAPIManager::ShowProgressMsg(const QString& msgText, QColor color, float delayToDisable)
{
    Run(_ShowProgressMsg(msgText, color, delayToDisable));
}

Sequence UpdateAPIManager::_ShowProgressMsg(QString msgText, QColor color, float delayToDisable)
{
    // Takes the colour over with its alpha, unlike `SetStatusTextColor`.
    StatusText().color = color;
    ShowStatus(msgText);
    co_await Seconds(delayToDisable);
    finishedTextGO->Hide();
}

void UpdateAPIManager::UpdateDownloadProgress(float progressVal)
{
    progressButton->fillAmount = progressVal;
}

void UpdateAPIManager::ShowCampaignDownloadErrorMsg(const QString& errorData)
{
    campaignErrorMsgTxt->text = errorData;
}

Sequence UpdateAPIManager::ResetUIOnServerFailure(QString errorTxt, ServerErrorOnScreen errorOnScreen)
{
    StatusText().color = Qt::red;
    ShowStatus("Server Error.");

    if (!UITextHolder::Instance)
        Log::Error("Something wrong with the UIText of -updateFailedTxt OR -downloadAgainTxt -> there are no UI texts");
    // A failed manual update can just be closed, and its message gets a further line about
    // downloading again. Any other failure offers retry and restart in place of close.
    const bool isManual = errorOnScreen == ServerErrorOnScreen::ManualUpdate;
    serverErrorMsgTxt->text = Concat(UiTextOrBuiltIn("updateFailedTxt"), "\n(", errorTxt, ")");
    if (isManual)
        serverErrorMsgTxt->text += '\n' + UiTextOrBuiltIn("downloadAgainTxt");
    closeServerErrorPopupBtn->SetActive(isManual);
    retryFromServerErrorPopupBtn->SetActive(!isManual);
    restartFromServerErrorPopupBtn->SetActive(!isManual);
    ShowServerErrorPopup();
    // Cleared before the wait, so the download does not count as running for the three seconds
    // that the status line stays.
    isDownloadingNow = false;
    ResetDownloadProgress();

    co_await Seconds(ServerErrorStatusSeconds);
    StatusText().text.clear();
}

} // namespace skyvale
