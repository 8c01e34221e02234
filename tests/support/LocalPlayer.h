#pragma once

#include "support/Player.h"

namespace skyvale {

/// A player at an engine in the test's own process, whose clock moves only when the test lets it.
class LocalPlayer : public Player {
public:
    explicit LocalPlayer(Engine& engine);

    void RunFrame();
    void Run(float seconds);
    /// Tests `holds` after every frame. False when it has not held within `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& holds, float seconds = 120);

    ScreenAnswer Look() override;

    /// Called before every frame: the place to pump scripted room members.
    std::vector<std::function<void()>> eachFrame;

private:
    QString Send(const QString& command) override { return Execute(pilot_, command); }
    float Linger() override;
    void LetRequestsFinish();

    Engine& engine_;
    Pilot pilot_;
    bool requestIsStalled_ = false;
};

} // namespace skyvale
