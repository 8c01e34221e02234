/*
 * Waits for the end of the frame, so that the capture holds a fully drawn screen, then shares it.
 */
#include "game/ui/NativeShare.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/Screen.h"

namespace skyvale {

Sequence NativeShare::Share()
{
    co_await EndOfFrame();
    Log::Error("Sharing Screen : ", sampleMessage);
    Device::Share(Screen::Capture(), screenshotName, sampleMessage, {});
}

} // namespace skyvale
