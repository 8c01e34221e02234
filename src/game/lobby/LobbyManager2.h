#pragma once

#include "game/RoomBehaviour.h"
#include "game/lobby/EmailPattern.h"

#include <cstdint>
#include <vector>

namespace skyvale {

class GridLayout;
class InputField;
class RichText;
class UiText;

/// Who a build is made for. It plays only the campaigns of its own model.
enum class DistributionModel : std::int32_t { B2B = 0, B2C = 1 };

/// The name by which a campaign states its model.
inline QString ToString(DistributionModel model)
{
    return model == DistributionModel::B2B ? "B2B" : "B2C";
}

/// A room that is about to be created.
struct CustomRoomInfo {
    QString roomName;
    QString roomNameFull;
    std::uint8_t playersLimit = 0;
};

/// Takes a player from the registration form into a room, and the room to the start of its quiz. It keeps the
/// connection to the room service and the lobby's list of rooms, and leads the player back when either is lost. Each
/// group of operations below has a source file of its own.
class LobbyManager2 : public RoomBehaviour {
public:
    static inline Ref<LobbyManager2> Instance;

    // The connection and the list of rooms: LobbyConnection.cpp

    /// The name that a campaign must list among its compatible games.
    QString gameNameForAPIServer = "Tockwise";
    DistributionModel distributionModel = DistributionModel::B2B;
    QString gameVersion = "1";
    /// The lobby's rooms as last reported, oldest first.
    std::vector<net::RoomInfo> cachedRoomList;
    std::vector<net::RoomInfo> currentRoomsList;
    bool connectedOnce = false;
    bool m_ShowedIfDisconnected = false;

    Ref<Object> reconnectBtnGO;
    Ref<Object> disconnectedPopup;
    Ref<Object> roomConnectionLostPopup;
    Ref<Object> waitingForConnection;
    Ref<Object> createJoinRoomScreen;
    Ref<Object> noInternetPanel;

    void ConnectToMasterServer();
    /// Only watches, and ends once there is a connection.
    Sequence ConnectToMasterIfNotConnected();
    void CreateConnection();
    /// The player's own try after a lost connection.
    void Reconnect();
    /// Ends once a room can be created or joined, however long that takes.
    Sequence PreCheckNetworkStatesBeforeJoining();
    void ShowHideInternetConnectionCanvas(bool show);
    void ShowRoomConnectionLostPopup();

    // The registration form: LobbyRegistration.cpp

    static constexpr const char* MatchEmailPattern = EmailPattern;

    Ref<InputField> playerNameInput;
    Ref<InputField> emailInput;
    Ref<InputField> divisionInput;
    Ref<UiText> invalidTxt;
    Ref<Object> gdprHolder;
    /// The form's submit button.
    Ref<Object> createRoomBtn;
    Ref<Object> regInputFieldHolder;
    Ref<Object> apiUpdateBtn;
    Ref<Object> registrationDataFillPopup;
    bool regBtnPressed = false;

    /// As last taken from the form, which happens before every room is entered.
    QString m_PlayerName;
    QString m_PlayerEmail;
    QString m_PlayerAge;
    QString m_PlayerDivision;

    const QString& PlayerName() const { return m_PlayerName; }
    const QString& PlayerEmail() const { return m_PlayerEmail; }
    const QString& PlayerAge() const { return m_PlayerAge; }
    const QString& PlayerDivision() const { return m_PlayerDivision; }
    void SetPlayerName(const QString& name);

    static bool ValidateEmailAddress(const QString& email);
    void ShowRegistrationView();
    void HideRegistrationView();
    void RequiredStepToCheckNameScreen();
    void ShowHostOrJoinScreenBtnClick();
    void SetAndSubmitNewPlayerData();
    /// Offers to fill the form in as it was last submitted.
    void CheckIfCanLoadUserRegData();
    void ShowHideRegFillDataPopup(bool show);
    void UserRegistrationDataSelectionBtnClick(bool isExistingUser);

    // Creating and joining a room: LobbyMatchmaking.cpp

    static constexpr const char* GAME_NAME_PROP_KEY = "GN";
    static constexpr const char* ROOM_NAME_PROP_KEY = "RN";
    static constexpr const char* ROOM_ID_PROP_KEY = "RID";

    /// What the full name of each of this game's rooms starts with.
    QString gameNameForRoom = "Skyvale";
    /// The full name of the room this device is in, or was in last.
    QString m_CreatedRoomName;
    QString gName;
    QString rName;
    QString rID;

    Ref<RichText> roomErrorMsgTextbox;
    Ref<UiText> dataMissingAlertText;
    Ref<UiText> errorRoomJoiningMsgText;
    Ref<Object> warningForUsersFull;
    Ref<Object> errorRoomJoiningMsg;

    QString& CreatedRoomName() { return m_CreatedRoomName; }
    QString CreatedRoomNameForVoice() const;
    void UpdateChannelName(const QString& name) { m_CreatedRoomName = name; }

    void SetupNewRoomInfo(const CustomRoomInfo& room);
    void ReceiveCallForJoiningSpecificRoom(const QString& fullRoomName);
    /// Whether a creation or a join is on its way and its request has not gone out yet.
    bool IsPreparingRoomAttempt() const { return attempt_.IsRunning(); }
    /// Calls off the creation or join that is on its way, even one that the server already has.
    void AbandonRoomAttempt();
    Sequence LeaveRoomToJoinNew();
    Sequence ShowDataMissingAlert();
    Sequence ShowJoiningRoomFailed();
    void OnNetworkCreateOrJoinRoomFailed(const QStringList& causes);

    // In the room, and out of it again: LobbyRoom.cpp

    Ref<Object> playersListScreen;
    Ref<GridLayout> playerNamesGridObj;
    /// One player's row; its first child holds the name.
    Ref<Object> nameBlockPrefab;
    std::vector<Ref<Object>> startGameBtn;
    Ref<Object> headsetExperienceNotePopupGO;
    bool restartOnce = true;

    void UpdateListOfPlayers();
    void StartGamePlay();
    void ConnectVoiceChat();
    void ConnectVoiceProChat();
    void DisconnectVoiceChat();
    void ShowHideExperiencePopup(bool show);
    void LeaveRoomAndLobby_RedirectToRegistration();
    void RestartScene();
    void QuitApplication();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OnConnectedToMaster() override;
    void OnDisconnected(net::DisconnectCause cause) override;
    void OnCreatedRoom() override;
    void OnCreateRoomFailed(int returnCode, const QString& message) override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(int returnCode, const QString& message) override;
    void OnLeftRoom() override;
    void OnPlayerEnteredRoom(const net::Player& player) override;
    void OnPlayerLeftRoom(const net::Player& player) override;
    void OnMasterClientSwitched(const net::Player& newMaster) override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<net::RoomInfo>& rooms) override;
    void OnLobbyStatisticsUpdate(const std::vector<net::LobbyInfo>& lobbies) override;

    void WatchConnection();
    void UpdateCachedRoomList(const std::vector<net::RoomInfo>& reported);
    void DestroyAllRoomOnLeaving();

    void TabNavBtn();
    void CheckForAPISubMenu();
    void EnableSubmitButton();
    bool HasAllInputFields();
    void ShowForm(bool show);
    void SubmitPlayerData();
    void SaveNewUserData() const;

    void BeginRoomAttempt(Sequence attempt);
    Sequence ValidateRoomNameToCreate(CustomRoomInfo room);
    Sequence CreateRoom(CustomRoomInfo room);
    Sequence _JoinSpecificRoomFromList(QString fullRoomName);
    void ReportRoomFailure(int returnCode, const QString& message);
    Sequence ShowRoomFailureMsgs(int returnCode, QString message);
    Sequence ShowAlert(Ref<UiText> alert);

    void ShowPlayersScreen();
    void ConnectTextChat();
    void CheckIsRoomFullAfterJoining();
    void CheckForMasterClient();
    void CheckForStartBtnActivate();
    void CheckActiveVoiceOnRegistrationForDisabling();
    static void LeaveRoomAndLobby();
    Sequence DisconnectAndLoad(bool quitting);

    SequenceHandle attempt_;
    SequenceHandle failureMessage_;
    /// The player turned back after the request had gone out, so its answer must change nothing on the screen.
    bool attemptAbandoned_ = false;
};

} // namespace skyvale
