/*
 * Sets the pace of the lobby's checks: keys and the connection at every update, the form at every
 * physics step, and the master client and voice on repeating timers.
 */
#include "game/lobby/LobbyManager2.h"

#include "engine/core/Object.h"
#include "engine/platform/Device.h"
#include "engine/ui/Input.h"

namespace skyvale {
namespace {

constexpr float FirstMasterCheck = 1;
constexpr float MasterCheckPeriod = 2;
constexpr float FirstVoiceCheck = 3;
constexpr float VoiceCheckPeriod = 1;

} // namespace

void LobbyManager2::Awake()
{
    if (!BecomeInstance(Instance))
        Owner().Destroy();
    if (!Device::HasMicrophonePermission())
        Device::RequestMicrophonePermission();
}

void LobbyManager2::Start()
{
    Run(ConnectToMasterIfNotConnected());
    CallEvery("CheckForMasterClient", FirstMasterCheck, MasterCheckPeriod, [this] { CheckForMasterClient(); });
    CallEvery("CheckActiveVoiceOnRegistrationForDisabling", FirstVoiceCheck, VoiceCheckPeriod,
              [this] { CheckActiveVoiceOnRegistrationForDisabling(); });
}

void LobbyManager2::Update()
{
    if (Input::KeyWentDown(Qt::Key_Tab))
        TabNavBtn();
    WatchConnection();
}

void LobbyManager2::FixedUpdate()
{
    // Both calls poll instead of reacting to an edit, so whatever they do is repeated constantly
    // and has to stay cheap.
    CheckForAPISubMenu();
    EnableSubmitButton();
}

} // namespace skyvale
