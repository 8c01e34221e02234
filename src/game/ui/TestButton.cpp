/*
 * Posts the same window message twice to another program, first with 1 and two seconds later with
 * 0. Where the system offers no window functions it ends without doing anything.
 */
#include "game/ui/TestButton.h"

#include "engine/platform/Device.h"

namespace skyvale {
namespace {

constexpr float PulseStep = 2;
constexpr char Command = 'T';

} // namespace

Sequence TestButton::Pulse()
{
    co_await Seconds(PulseStep);
    const std::optional<Device::WindowFunctions> windows = Device::System().windows;
    if (!windows)
        co_return;
    const auto window = windows->FindWindow("ButtonLightsApplication", {});
    // Windows gives every program that registers this name the same number, so the two sides need
    // no fixed one.
    const unsigned message = windows->RegisterWindowMessage("ButtonLightsCommand");
    windows->PostMessage(window, message, 1, Command);
    co_await Seconds(PulseStep);
    windows->PostMessage(window, message, 0, Command);
}

} // namespace skyvale
