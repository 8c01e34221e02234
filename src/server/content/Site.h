#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skyvale::server {

struct WebRequest {
    std::string method;
    /// As on the request line: percent-encoded, with its query.
    std::string target;
    /// Headers, empty when absent.
    std::string host;
    std::string forwardedProto;
    std::string forwardedPrefix;
    std::string body;
};

struct WebReply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    /// When set, this file is the body.
    std::filesystem::path file;
};

/// The HTTP side of the server, without sockets: the campaign list, the files of the content folder and the report
/// endpoint. It waits for the disk, so it runs on worker threads, any number at once.
class Site {
public:
    static constexpr std::size_t MaxReportBytes = 256 * 1024;

    /// Creates the reports folder; without one, reports are refused. Throws a message for the operator when a folder is
    /// of no use.
    Site(const std::filesystem::path& content, const std::filesystem::path& reports);

    WebReply Answer(const WebRequest& request) const;

private:
    WebReply ListCampaigns(const WebRequest& request) const;
    WebReply TakeReport(const WebRequest& request) const;
    std::optional<std::filesystem::path> FindFile(std::string_view urlPath) const;

    std::filesystem::path content_;
    std::filesystem::path reports_;
};

} // namespace skyvale::server
