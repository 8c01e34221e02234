#pragma once

#include "server/Options.h"

#include <functional>
#include <string>

namespace skyvale::server {

/// Runs the server until SIGTERM or SIGINT. `listening` gets its http address once clients can connect. Throws a
/// message for the operator when it cannot start.
void Serve(const Options& options, const std::function<void(const std::string& url)>& listening);

} // namespace skyvale::server
