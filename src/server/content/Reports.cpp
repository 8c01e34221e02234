#include "server/content/Reports.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <iomanip>
#include <random>
#include <sstream>
#include <system_error>

namespace skyvale::server {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const fs::path& path)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), "Cannot store a report at " + path.string());
}

/// Opens a file or a folder, writes `bytes` and waits until all of it is on the disk.
void WriteThrough(const fs::path& path, int flags, std::string_view bytes = {})
{
    const struct Descriptor {
        int number;
        ~Descriptor() { close(number); }
    } file{open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)};
    Check(file.number >= 0, path);
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR, path);
        bytes.remove_prefix(written > 0 ? static_cast<std::size_t>(written) : 0);
    }
    Check(fsync(file.number) == 0, path);
}

std::string NewName()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::random_device random;
    std::ostringstream name;
    name << std::put_time(gmtime_r(&now, &utc), "%Y%m%dT%H%M%SZ-") << std::hex << random() << random() << ".json";
    return name.str();
}

} // namespace

bool IsReport(std::string_view body)
{
    const std::size_t start = body.find_first_not_of(" \t\r\n");
    // The parser would take a zero byte for the end and overlook what follows it.
    return start != std::string_view::npos && body[start] == '{' && body.find('\0') == std::string_view::npos &&
           nlohmann::json::accept(body);
}

void StoreReport(const fs::path& folder, std::string_view body)
{
    const std::string name = NewName();
    // Whoever collects the reports never sees half of one.
    const fs::path partial = folder / ("." + name);
    try {
        WriteThrough(partial, O_WRONLY | O_CREAT | O_EXCL, body);
        fs::rename(partial, folder / name);
        WriteThrough(folder, O_RDONLY | O_DIRECTORY);
    } catch (const std::system_error&) {
        std::error_code ignored;
        fs::remove(partial, ignored);
        fs::remove(folder / name, ignored);
        throw;
    }
}

} // namespace skyvale::server
