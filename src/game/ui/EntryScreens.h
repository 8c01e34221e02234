#pragma once

#include "engine/core/Object.h"

// The small behaviours around the start of the game.

namespace skyvale {

/// Hands over from the idle screen to the registration or to the quiz.
class idleScreen : public Component {
public:
    static inline Ref<idleScreen> Instance;

    Ref<Object> IdleScreenGO;
    Ref<Object> RegistrationGO;
    Ref<Object> QuizViewGO;
    Ref<Object> waitingForServerGO;

    void ScreenClick();
    void ShowQuizView();
    /// The way back from the registration.
    void ShowIdleScreen();
    void CheckAlreadyConnected() {}

private:
    void Awake() override { BecomeInstance(Instance); }
    void Start() override { Run(ConnectToServer()); }
    Sequence ConnectToServer();
};

/// Opens the lobby, after a moment in which the player sees the button go down.
class SetActiveGO : public Component {
public:
    Ref<Object> target;
    bool setOn = false;
    Ref<Object> lobbyObject;

    void SetTargetActive() { Run(_SetTargetActive()); }
    Sequence _HideWithDelay();

private:
    Sequence _SetTargetActive();
};

/// A screen that, after a while, offers to start over in another scene.
class ReconnectTCPCtrl : public Component {
public:
    Ref<Object> reconnectBtnGO;
    float delayToLoadScene = 5;
    QString sceneToLoad;

    void ReconnectBtn();

private:
    void Start() override { Run(ShowReconnectBtn()); }
    void OnDisable() override;

    Sequence ShowReconnectBtn();
    Sequence _ReconnectBtn();
};

/// Has nothing to check: the lobby connects by itself once the start-up screen closes.
class CheckConnectionAndStart : public Component {
public:
    void LoadIdel() {}
};

/// Lets a control end the application.
class ClientNetworkMngr : public Component {
public:
    static inline Ref<ClientNetworkMngr> Instance;

    void CloseAllClientsAndServer();

private:
    void Awake() override { BecomeInstance(Instance); }
};

} // namespace skyvale
