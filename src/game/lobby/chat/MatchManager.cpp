/*
 * Keeps a device's server and client roles in two flags; a host raises the server flag before its
 * client starts, so the start hook already sees IsServer() as true.
 */
#include "game/lobby/chat/MatchManager.h"

#include <utility>

namespace skyvale {

void MatchManager::StartHost()
{
    if (serverActive_ || clientActive_)
        return;
    serverActive_ = true;
    StartClient();
    OnServerAddPlayer(LocalConnection, {});
}

void MatchManager::StopHost()
{
    StopClient();
    serverActive_ = false;
}

void MatchManager::StartClient()
{
    if (!std::exchange(clientActive_, true))
        OnStartClient();
}

void MatchManager::StopClient()
{
    if (std::exchange(clientActive_, false))
        OnStopClient();
}

} // namespace skyvale
