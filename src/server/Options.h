#pragma once

#include "server/services/Services.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace skyvale::server {

struct Options {
    std::string host;
    std::uint16_t port = 0;
    std::filesystem::path content;
    std::filesystem::path reports;
    ServiceSettings services;
    bool help = false;
};

std::string_view Usage();

/// From the arguments after the program's name, and from the environment where they are silent. Throws
/// `std::invalid_argument` with a message for the operator.
Options ReadOptions(std::span<char*> arguments);

} // namespace skyvale::server
