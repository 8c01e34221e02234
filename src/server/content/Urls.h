#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skyvale::server {

/// A request target without its query.
std::string_view PathOf(std::string_view target);
/// Nothing for a broken escape or a zero byte.
std::optional<std::string> PercentDecode(std::string_view text);

/// The address under which a client reached the server, with no closing slash. Nothing when a header holds more than
/// such an address can.
std::optional<std::string> BaseUrl(std::string_view forwardedProto, std::string_view host, std::string_view prefix);
/// A link of the campaign list as a client can fetch it. Empty links and those with a scheme stay as they are.
std::string AbsoluteLink(std::string_view base, std::string_view link);

} // namespace skyvale::server
