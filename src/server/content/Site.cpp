/*
 * Answers web requests from a content folder and takes in reports. Answer chooses by the path
 * without its query: the report endpoint comes first, because it alone accepts POST, then the
 * campaign list, then a search for a file. The constructor resolves both folders once and nothing
 * changes them later, so calls on several threads can share them. An exception from any of these
 * steps becomes a 500.
 */
#include "server/content/Site.h"

#include "server/content/CampaignList.h"
#include "server/content/Reports.h"
#include "server/content/Urls.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <stdexcept>

namespace skyvale::server {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view CampaignsPath = "/api/v1/campaigns";
constexpr std::string_view ReportPath = "/api/v1/session_result";
constexpr std::string_view CampaignsFile = "campaigns.json";

bool Holds(const fs::path& folder, const fs::path& path)
{
    // Compares whole path components, so "/srv/site" holds itself and "/srv/site/a.png" but not
    // "/srv/site-old".
    return std::ranges::mismatch(folder, path).in1 == folder.end();
}

std::string ContentType(const fs::path& file)
{
    static const std::map<fs::path, std::string> Types = {
        {".jpeg", "image/jpeg"}, {".jpg", "image/jpeg"},  {".json", "application/json"},
        {".mp4", "video/mp4"},   {".png", "image/png"},   {".txt", "text/plain; charset=utf-8"},
        {".webm", "video/webm"}, {".webp", "image/webp"}, {".zip", "application/zip"}};
    // The lookup is case-sensitive: "a.PNG" goes out as application/octet-stream.
    const auto found = Types.find(file.extension());
    return found == Types.end() ? "application/octet-stream" : found->second;
}

} // namespace

Site::Site(const fs::path& content, const fs::path& reports)
{
    std::error_code error;
    if (!fs::is_directory(content, error))
        throw std::runtime_error("The content folder " + content.string() + " does not exist");
    // Holds compares paths as written, so both folders must be free of links and dots before they
    // are stored.
    content_ = fs::canonical(content);
    if (reports.empty())
        return;
    fs::create_directories(reports, error);
    if (error || access(reports.c_str(), W_OK) != 0)
        throw std::runtime_error("The reports folder " + reports.string() + " cannot be created or written to");
    reports_ = fs::canonical(reports);
    if (reports_ == content_)
        throw std::runtime_error("The reports folder must not be the content folder, which anyone can read");
}

WebReply Site::Answer(const WebRequest& request) const
try {
    const std::string_view path = PathOf(request.target);
    if (path == ReportPath)
        return TakeReport(request);
    if (request.method != "GET" && request.method != "HEAD")
        return {405, "ERROR"};
    if (path == CampaignsPath)
        return ListCampaigns(request);
    if (const auto file = FindFile(path))
        return {.contentType = ContentType(*file), .file = *file};
    return {404, "ERROR"};
} catch (const std::exception& fault) {
    // The detail goes to the server's error output, while the client learns only that something
    // failed.
    std::cerr << std::string(fault.what()) + '\n';
    return {500, "ERROR"};
}

WebReply Site::ListCampaigns(const WebRequest& request) const
{
    const auto base = BaseUrl(request.forwardedProto, request.host, request.forwardedPrefix);
    if (!base)
        return {400, "ERROR"};
    return {.body = ReadCampaignList(content_ / CampaignsFile, *base), .contentType = "application/json"};
}

WebReply Site::TakeReport(const WebRequest& request) const
{
    if (request.method != "POST")
        return {405, "ERROR"};
    if (!IsReport(request.body))
        return {400, "ERROR"};
    if (reports_.empty())
        return {503, "ERROR"};
    // Throws when the report could not be stored, so Answer sends a 500 and the device gets no
    // SUCCESS for it.
    StoreReport(reports_, request.body);
    return {200, "SUCCESS"};
}

std::optional<fs::path> Site::FindFile(std::string_view urlPath) const
{
    // Decoding has to come before the test below, which then sees "/%2e%2e/x" as "/../x".
    const auto path = PercentDecode(urlPath);
    // One test keeps out both ".." and hidden files, such as those of version control.
    if (!path || !path->starts_with('/') || path->find("/.") != std::string::npos)
        return std::nullopt;
    std::error_code error;
    // Joined as strings, because the path starts with a slash: the / operator would take it for an
    // absolute path and drop the content folder.
    const fs::path file = fs::canonical(content_.string() + *path, error);
    // Symbolic links are followed, so only the place where the file really lies counts.
    if (error || !Holds(content_, file) || !fs::is_regular_file(file, error))
        return std::nullopt;
    // Reports may lie in a folder below the content and are then withheld. The middle condition
    // covers the reverse nesting: with reports in "/srv" and content in "/srv/site", every content
    // file lies below the reports folder too, and all would be refused without it.
    if (!reports_.empty() && Holds(content_, reports_) && Holds(reports_, file))
        return std::nullopt;
    return file;
}

} // namespace skyvale::server
