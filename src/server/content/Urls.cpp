/*
 * Takes apart the addresses that clients request and builds the ones they are given. BaseUrl
 * checks the headers and joins them into the base that AbsoluteLink puts before relative links.
 * The functions keep no state, and malformed input yields an empty optional instead of an
 * exception.
 */
#include "server/content/Urls.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace skyvale::server {
namespace {

bool IsAlphanumericOr(char character, std::string_view others)
{
    // The cast is needed because isalnum is undefined for negative values, which a char outside
    // ASCII can have.
    return std::isalnum(static_cast<unsigned char>(character)) || others.find(character) != std::string_view::npos;
}

bool HasOnlyAlphanumericsOr(std::string_view text, std::string_view others)
{
    return std::ranges::all_of(text, [others](char character) { return IsAlphanumericOr(character, others); });
}

bool HasScheme(std::string_view link)
{
    const std::size_t end = link.find("://");
    return end != std::string_view::npos && HasOnlyAlphanumericsOr(link.substr(0, end), "+-.");
}

} // namespace

std::string_view PathOf(std::string_view target)
{
    return target.substr(0, target.find('?'));
}

std::optional<std::string> PercentDecode(std::string_view text)
{
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        auto byte = static_cast<unsigned char>(text[at]);
        if (byte == '%') {
            const char* digits = text.data() + at + 1;
            // Moves to the second digit, and the loop then steps past it. For "%4" the index
            // reaches the size, so the digits are not read at all. "%4g" fails because from_chars
            // stops after one digit.
            at += 2;
            if (at >= text.size() || std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2)
                return std::nullopt;
        }
        if (byte == 0)
            return std::nullopt;
        decoded += static_cast<char>(byte);
    }
    return decoded;
}

std::optional<std::string> BaseUrl(std::string_view forwardedProto, std::string_view host, std::string_view prefix)
{
    // "/game/" becomes "/game" and "/" becomes empty, since AbsoluteLink supplies the slash
    // between base and link.
    while (prefix.ends_with('/'))
        prefix.remove_suffix(1);
    const bool soundPrefix = prefix.empty() || (prefix.starts_with('/') && HasOnlyAlphanumericsOr(prefix, "/-._~"));
    if (host.empty() || !HasOnlyAlphanumericsOr(host, "-._:[]") || !soundPrefix)
        return std::nullopt;
    // A chain of proxies lists the client's own scheme first.
    return std::string(forwardedProto.starts_with("https") ? "https://" : "http://").append(host).append(prefix);
}

std::string AbsoluteLink(std::string_view base, std::string_view link)
{
    if (link.empty() || HasScheme(link))
        return std::string(link);
    std::string absolute(base);
    if (!link.starts_with('/'))
        absolute += '/';
    for (const char character : link) {
        constexpr std::string_view Hex = "0123456789ABCDEF";
        const auto byte = static_cast<unsigned char>(character);
        // The percent sign is let through so that existing escapes are not escaped again: "a
        // b%20c" becomes "a%20b%20c". The space is byte 32, which gives digits 2 and 0.
        if (IsAlphanumericOr(character, "-._~!$&'()*+,;=:@/?%"))
            absolute += character;
        else
            absolute += {'%', Hex[byte / 16], Hex[byte % 16]};
    }
    return absolute;
}

} // namespace skyvale::server
