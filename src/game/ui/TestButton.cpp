#include "game/ui/TestButton.h"

#include "engine/platform/Device.h"

namespace skyvale {
namespace {

constexpr float PulseStep = 2;

bool SwitchLights(bool on)
{
    return Device::PostWindowMessage({"ButtonLightsApplication", "ButtonLightsCommand", on ? 1u : 0u, 'T'});
}

} // namespace

Sequence TestButton::Pulse()
{
    co_await Seconds(PulseStep);
    if (!SwitchLights(true))
        co_return;
    co_await Seconds(PulseStep);
    SwitchLights(false);
}

} // namespace skyvale
