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
    playerCount_ = 0;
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

void MatchManager::OnServerAddPlayer(int, AddPlayerMessage)
{
    ++playerCount_;
}

} // namespace skyvale
