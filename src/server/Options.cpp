/*
 * Merges the command line and the environment into one Options value. ReadOptions first fills a
 * table with a starting value for each option, taken from the environment or built in, then lets
 * the arguments overwrite entries. The address is parsed only at the end, so a malformed
 * SKYVALE_LISTEN does not matter when --listen replaces it.
 */
#include "server/Options.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <stdexcept>

namespace skyvale::server {
namespace {

std::string FromEnvironment(const char* name, std::string_view fallback = {})
{
    // A variable that is set but empty counts as unset, so the fallback applies.
    const char* value = std::getenv(name);
    return std::string(value && *value ? value : fallback);
}

std::filesystem::path SampleFolder()
{
    std::error_code unknown;
    // The error code keeps a failed lookup from throwing. The link is then empty and the result is
    // plain "sample", relative to the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path() / "sample";
}

void ReadAddress(const std::string& address, Options& options)
{
    // The last colon counts, because an IPv6 host has colons of its own: "[::1]:7420" gives the
    // host "::1" once the brackets are off.
    const std::size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    // The rest must be a number that fits the port's 16 bits. "7420x" stops short of the end,
    // "70000" is out of range and an empty port has no digits, so each of them throws.
    if (colon == std::string::npos || colon == 0 ||
        std::from_chars(address.data() + colon + 1, end, options.port) != std::from_chars_result{end, {}})
        throw std::invalid_argument("--listen takes HOST:PORT, not " + address);
    options.host = address.substr(0, colon);
    if (options.host.starts_with('[') && options.host.ends_with(']'))
        options.host = options.host.substr(1, options.host.size() - 2);
}

} // namespace

std::string_view Usage()
{
    return R"(Usage: skyvale-server [options]
Serves Skyvale's rooms, text chat, voice, campaigns and reports on one port.

  --listen HOST:PORT  SKYVALE_LISTEN       where to listen (127.0.0.1:7420); port 0 picks a free one
  --content DIR       SKYVALE_CONTENT_DIR  campaigns.json and its files (the sample beside the program)
  --reports DIR       SKYVALE_REPORTS_DIR  where reports are kept, created if need be; without it they are refused
  --help                                   this text

The key of the voice tokens comes from SKYVALE_VOICE_KEY alone. Without it, voice logins are refused.
)";
}

Options ReadOptions(std::span<char*> arguments)
{
    Options options;
    // The keys double as the list of options that take a value; any other name is rejected below.
    std::map<std::string, std::string> values = {
        {"--listen", FromEnvironment("SKYVALE_LISTEN", "127.0.0.1:7420")},
        {"--content", FromEnvironment("SKYVALE_CONTENT_DIR", SampleFolder().string())},
        {"--reports", FromEnvironment("SKYVALE_REPORTS_DIR")}};
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string argument = *next++;
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (name == "--help" || name == "-h")
            return {.help = true};
        if (!values.contains(name))
            throw std::invalid_argument("Unknown option " + name);
        if (equals == std::string::npos && next == arguments.end())
            throw std::invalid_argument(name + " needs a value");
        // An option given twice keeps its last value. "--reports=" sets an empty value, which
        // overrides the environment and leaves the server without a reports folder.
        values[name] = equals == std::string::npos ? *next++ : argument.substr(equals + 1);
    }
    ReadAddress(values["--listen"], options);
    options.content = values["--content"];
    options.reports = values["--reports"];
    options.services.voiceKey = FromEnvironment("SKYVALE_VOICE_KEY");
    return options;
}

} // namespace skyvale::server
