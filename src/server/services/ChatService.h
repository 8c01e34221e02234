#pragma once

#include "server/services/Service.h"

#include <memory>

namespace skyvale::server {

/// Text chat in named channels. A channel exists while it has subscribers and keeps no lines.
std::unique_ptr<Service> MakeChatService();

} // namespace skyvale::server
