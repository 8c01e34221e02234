#pragma once

#include "game/RoomBehaviour.h"

#include <vector>

namespace skyvale {

class RichInputField;
class RichText;

/// Drives the screens between the registration form and the room: the choice to host or join, the host's form, the
/// list of rooms and the wait. At most one of them is up at a time.
class HostJoinRoomManager : public RoomBehaviour {
public:
    static inline Ref<HostJoinRoomManager> instance;
    static constexpr int MostPlayers = 4;

    Ref<Object> hostOrJoinRoomCanvas;
    Ref<Object> mainHostJoinScreen;
    Ref<Object> hostRoomNameInputScreen;
    Ref<Object> availableRoomsListScreen;
    Ref<Object> waitingScreen;
    /// Carries a `RoomDetails`.
    Ref<Object> roomInfoRowPrefab;
    Ref<Object> roomsContentGridObj;
    /// One entry for each room of the lobby's list, empty where the room has no row.
    std::vector<Ref<Object>> allRooms;
    Ref<RichText> waitForRoomText;
    Ref<RichText> roomJoinFailureText;
    Ref<RichInputField> roomCreateInputfield;
    Ref<RichInputField> roomMaxPlayersInputfield;

    void HideAllHostingScreens();
    void ShowHideHostOrJoinRoomCanvas(bool show);
    void ShowMainHostJoinScreen();
    void HideMainHostJoinScreen();

    void ShowHostRoomNameInputScreen();
    void HideHostRoomNameInputScreen();
    void HostRoom();
    /// Stops what `HostRoom` began, as far as it has not reached the lobby manager yet.
    void CancelHosting() { hosting_.Stop(); }

    void ShowAvailableRoomsScreen();
    void HideAvailableRoomsScreen();

    /// `purpose` is "Join" or "Create".
    void ShowWaitingScreen(const QString& purpose);
    void HideWaitingScreen();
    void DisplayRoomJoinFailureMessage(const QString& message);
    void SkipRoomJoinAndCreation_BackToRegistration();

private:
    void Awake() override { instance = this; }

    void AddDelayForLobby();
    void BackToMainScreen();
    Sequence ShowAvailableRooms();
    Sequence _HostRoom();
    void DisplayFailure(const QString& message, float seconds);
    Sequence _DisplayRoomFailureMessages(QString message, float seconds);

    SequenceHandle hosting_;
    SequenceHandle failureMessage_;
};

} // namespace skyvale
