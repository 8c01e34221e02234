#pragma once

#include <filesystem>
#include <string_view>

namespace skyvale::server {

/// Any JSON object: what a report holds is the game's business.
bool IsReport(std::string_view body);

/// Writes a file of its own for each report, which only the server's user can read. When this returns, the file would
/// survive a power cut, because the device now deletes its copy. Throws otherwise, leaving nothing behind.
void StoreReport(const std::filesystem::path& folder, std::string_view body);

} // namespace skyvale::server
