#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace skyvale::server {

/// The campaign list with its links made absolute. It is read anew each time, so an edit needs no restart, and comes
/// out the same for the same file and address, because devices notice updates by its digest. Throws when the file is
/// missing or no JSON.
std::string ReadCampaignList(const std::filesystem::path& file, std::string_view baseUrl);

} // namespace skyvale::server
