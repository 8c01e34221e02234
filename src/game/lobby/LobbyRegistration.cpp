/*
 * Runs the lobby's registration form: it checks the typed name, email and division, announces the
 * finished player through the message broker and offers to refill the form from the one saved
 * earlier. Submitting copies the fields into members first, and the nickname, the message and the
 * stored form are all built from those members. The stored form comes back through a popup, whose
 * answer decides whether the fields are filled. The form's parts are switched as one group, so the
 * view methods cannot leave half of it on screen.
 */
#include "game/lobby/LobbyManager2.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/Services.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/GDRPScreenCtrl.h"
#include "game/download/UpdateDataParser.h"
#include "game/lobby/EmailPattern.h"
#include "game/lobby/HostJoinRoomManager.h"
#include "game/lobby/RXMsg.h"
#include "game/lobby/RoomNames.h"
#include "game/lobby/UserRecords.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

// Renaming either key would leave forms that are already stored on a device unfound.
const QString SavedFormKey = "SavedRegFillData";
const QString HasSavedFormKey = "isInitialData";

/// A start that finds its content up to date requests no list, so the stored one counts as well.
bool HasCampaigns()
{
    return !UpdateDataParser::Instance->campaignsUpdateData->campaigns.empty() ||
           !UpdateAPIManager::Instance->allcampaignsList.empty();
}

} // namespace

void LobbyManager2::TabNavBtn()
{
    // The focus goes round in a circle: name, email, division, name. With no field in edit,
    // nothing happens.
    if (playerNameInput->IsEditing())
        emailInput->Activate();
    else if (emailInput->IsEditing())
        divisionInput->Activate();
    else if (divisionInput->IsEditing())
        playerNameInput->Activate();
}

void LobbyManager2::CheckForAPISubMenu()
{
    const net::RoomClient& rooms = Services::Rooms();
    const bool isTyping = playerNameInput->IsEditing() || emailInput->IsEditing() || divisionInput->IsEditing();
    if (rooms.IsConnected() && !rooms.InRoom() && isTyping &&
        UpdateAPIManager::Instance->currentApiMenuState == APIMenuState::SubMenu)
        UpdateAPIManager::Instance->APISubMenuAnimateBtnClick();
}

void LobbyManager2::EnableSubmitButton()
{
    // HasAllInputFields stands first because it also switches the notice about an invalid address.
    // Behind the other conditions it would be skipped whenever one of them is false, and the
    // notice would not follow the typing.
    createRoomBtn->Get<Button>().interactable =
        HasAllInputFields() && !regBtnPressed && GDRPScreenCtrl::Instance->isGDRPSelected;
}

bool LobbyManager2::HasAllInputFields()
{
    // An empty address counts as incomplete, not as invalid, so it does not raise the notice.
    if (emailInput->text.isEmpty())
        return false;
    const bool isValid = ValidateEmailAddress(emailInput->text);
    invalidTxt->Owner().SetActive(!isValid);
    if (!isValid)
        return false;

    Log::Trace("Name is empty: ", playerNameInput->text.isEmpty());
    Log::Trace("Division is empty: ", divisionInput->text.isEmpty());
    return !playerNameInput->text.isEmpty() && !divisionInput->text.isEmpty();
}

bool LobbyManager2::ValidateEmailAddress(const QString& email)
{
    return IsEmailAddress(email);
}

void LobbyManager2::ShowForm(bool show)
{
    for (const Ref<Object>& part : {regInputFieldHolder, gdprHolder, apiUpdateBtn, createRoomBtn})
        part->SetActive(show);
}

void LobbyManager2::ShowRegistrationView()
{
    // Without this reset the submit button would stay disabled on a form that is shown again after
    // a submission.
    regBtnPressed = false;
    playersListScreen->Hide();
    ShowForm(true);
}

void LobbyManager2::HideRegistrationView()
{
    playersListScreen->Hide();
    ShowForm(false);
}

void LobbyManager2::RequiredStepToCheckNameScreen()
{
    Log::Info("Back to the registration form");
    ShowRegistrationView();
}

void LobbyManager2::ShowHostOrJoinScreenBtnClick()
{
    HostJoinRoomManager::instance->ShowMainHostJoinScreen();
    ShowForm(false);
}

void LobbyManager2::SetPlayerName(const QString& name)
{
    m_PlayerName = name;
    Services::Rooms().SetNickname(name);
}

void LobbyManager2::SetAndSubmitNewPlayerData()
{
    // The members must be filled before the calls below, since both SubmitPlayerData and
    // SaveNewUserData read them and not the fields.
    m_PlayerName = playerNameInput->text;
    m_PlayerEmail = emailInput->text;
    m_PlayerAge = "0";
    m_PlayerDivision = divisionInput->text;

    net::RoomClient& rooms = Services::Rooms();
    rooms.SetNickname(NicknameOf(m_PlayerName, rooms.UserId()));
    SubmitPlayerData();
    SaveNewUserData();
}

void LobbyManager2::SubmitPlayerData()
{
    // An age that is not a number becomes 0 here. The record travels as a std::any, so a receiver
    // has to cast it to exactly `User`.
    const User user{
        .userName = m_PlayerName, .email = m_PlayerEmail, .age = m_PlayerAge.toInt(), .division = m_PlayerDivision};
    MessageBroker::Publish(RXMsg::Create(this, MSG_ID::CC_ADD_NEW_USER, user));
}

void LobbyManager2::SaveNewUserData() const
{
    // The form is written before the flag, so the flag is not set for a form that has yet to be
    // stored.
    Prefs::SetString(SavedFormKey, ToJson(UserRegistrationData{m_PlayerName, m_PlayerEmail, m_PlayerDivision}));
    if (Prefs::GetInt(HasSavedFormKey) == 0)
        Prefs::SetInt(HasSavedFormKey, 1);
}

void LobbyManager2::CheckIfCanLoadUserRegData()
{
    ShowHideRegFillDataPopup(Prefs::GetInt(HasSavedFormKey) != 0 && HasCampaigns() && Prefs::Has(SavedFormKey));
}

void LobbyManager2::ShowHideRegFillDataPopup(bool show)
{
    const UpdateAPIManager& content = *UpdateAPIManager::Instance;
    // Hiding works at any time, while showing is held back during a download or under the open
    // update menu.
    registrationDataFillPopup->SetActive(show && !content.isDownloadingNow && !content.updateMenuGO->IsActive());
}

void LobbyManager2::UserRegistrationDataSelectionBtnClick(bool isExistingUser)
{
    ShowHideRegFillDataPopup(false);
    if (!isExistingUser)
        return;

    // The parser's complaint may quote the text, and the log is no place for a player's details.
    QString complaint;
    const auto saved = FromJson<UserRegistrationData>(Prefs::GetString(SavedFormKey), complaint);
    if (!saved)
        return Log::Error("The saved registration form cannot be read");
    // The fields are touched only after the whole text has been parsed, so an unreadable record
    // leaves the form as it was.
    playerNameInput->text = saved->userName;
    emailInput->text = saved->userEmail;
    divisionInput->text = saved->userDivision;
    gdprHolder->FindBelow<Toggle>()->SetOn(true);
}

} // namespace skyvale
