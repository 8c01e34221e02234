#pragma once

#include "server/services/Service.h"

#include <memory>
#include <string>

namespace skyvale::server {

/// Voice and text in named channels, for those who show a token signed with `key`. Frames are forwarded as they came;
/// the listeners decode and mix them. A channel and its last few lines exist while it has members.
std::unique_ptr<Service> MakeVoiceService(std::string key);

} // namespace skyvale::server
