#pragma once

#include "scenes/Node.h"

namespace skyvale {

/// The game scene while it is being built. The managers and the empty layers exist before any screen does, so each
/// builder can wire its screens to any of them. Nothing is awake yet: reach a manager through `Manager`, not through
/// its `Instance`.
struct GameScene {
    explicit GameScene(Node sceneRoot);

    template <class T>
    T& Manager() const
    {
        return *Ref<T>(managers->FindBelow<T>());
    }

    /// The first object of that name that a builder has made so far; throws when there is none.
    Node Find(const QString& name) const;

    Node root;
    Node managers;

    // One canvas each, from back to front.
    Node sky;
    Node idle;
    /// Registration, hosting and the room. Hidden until the player presses Play, and again once the quiz starts.
    Node lobby;
    /// Hidden until the quiz starts.
    Node quiz;
    /// The corner buttons that stay through the room and the quiz: music, voice and chat, with their panels.
    Node roomBar;
    Node settings;
    Node minigames;
    Node tutorials;
    Node startUp;
    /// Messages that must be seen whatever else is up.
    Node alerts;
    Node keyboard;
};

void BuildSplashScene(Node root);
void BuildGameScene(Node root);

} // namespace skyvale
