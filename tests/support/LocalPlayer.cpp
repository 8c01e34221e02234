/*
 * Runs an engine in the test's own process, one frame at a time. `RunFrame` settles web requests,
 * calls the `eachFrame` functions and then steps the engine; the pilot and the other methods move
 * time only through it.
 */
#include "support/LocalPlayer.h"

#include "engine/Engine.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Http.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace skyvale {

LocalPlayer::LocalPlayer(Engine& engine) : engine_(engine), pilot_(engine, [this] { RunFrame(); }) {}

void LocalPlayer::RunFrame()
{
    LetRequestsFinish();
    for (std::size_t i = 0; i < eachFrame.size(); ++i)
        eachFrame[i]();
    engine_.Frame();
}

void LocalPlayer::Run(float seconds)
{
    for (int frames = qRound(seconds / Engine::FrameSeconds); frames > 0; --frames)
        RunFrame();
}

bool LocalPlayer::RunUntil(const std::function<bool()>& holds, float seconds)
{
    // Tested before the first frame too, so no game time passes when the condition holds already.
    for (int frames = qRound(seconds / Engine::FrameSeconds); frames > 0 && !holds(); --frames)
        RunFrame();
    return holds();
}

ScreenAnswer LocalPlayer::Look()
{
    return {true, Scenes::Root().name, float(engine_.world.time.game), pilot_.Look()};
}

float LocalPlayer::Linger()
{
    constexpr float glance = 0.25f;
    Run(glance);
    return glance;
}

/// Web requests take no game time, however slow the machine is. One that stalls is waited for only once.
void LocalPlayer::LetRequestsFinish()
{
    QCoreApplication::processEvents();
    // In real time, unlike the frames.
    const QDeadlineTimer deadline(std::chrono::seconds(3));
    while (Http::RunningCount() > 0 && !requestIsStalled_ && !deadline.hasExpired()) {
        QThread::usleep(100);
        QCoreApplication::processEvents();
    }
    // `processEvents` alone leaves objects marked by `deleteLater` alive, so they are deleted
    // here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // While this stays set, later frames don't wait; it clears once no request is running.
    requestIsStalled_ = Http::RunningCount() > 0;
}

} // namespace skyvale
