#pragma once

#include "engine/core/Component.h"

namespace skyvale {

/// The roles of a device in a client/server match, and the steps that a derived class hears about. It carries no
/// traffic: the quiz is played through the room service, and nothing in the game starts a match.
class MatchManager : public Component {
public:
    struct AddPlayerMessage {};

    /// Whoever reloads the scene clears this, so that the new scene's manager can register.
    static inline Ref<MatchManager> Instance;
    static inline const QString Localhost = "localhost";
    static constexpr int LocalConnection = 0;

    /// The server that the client belongs to.
    QString networkAddress = Localhost;

    /// Runs the server with this device as its first player.
    void StartHost();
    void StopHost();
    void StartClient();
    void StopClient();

    bool IsServer() const { return serverActive_; }

protected:
    void Awake() override { BecomeInstance(Instance); }

    virtual void OnServerAddPlayer(int /*connection*/, AddPlayerMessage) {}
    virtual void OnStartClient() {}
    virtual void OnStopClient() {}

private:
    bool serverActive_ = false;
    bool clientActive_ = false;
};

} // namespace skyvale
