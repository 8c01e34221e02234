#pragma once

#include "server/services/Service.h"

#include <memory>

namespace skyvale::server {

/// Lobbies and rooms. It relays what the members of a room tell each other and knows nothing of the quiz.
std::unique_ptr<Service> MakeRoomService();

} // namespace skyvale::server
