#pragma once

#include "engine/platform/TextMap.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

namespace skyvale {

enum class HttpFailure {
    None,
    /// No complete answer: a bad link, an unreachable or stalled host, a cut, an oversized body or an abort.
    Network,
    /// The server answered with a status other than 2xx.
    Status,
    /// The answer could not be stored in its file.
    Write,
};

struct HttpLimits {
    qint64 maxBytes = 64 << 20;
    /// The longest time in which nothing moves, in real time.
    std::chrono::milliseconds timeout = std::chrono::seconds(20);
};

/// One web request, under way from the moment it is made and aborted when it is destroyed. A sequence waits for it:
///
///     auto request = Http::Get(link);
///     co_await request;
///     if (request.Failed())
///         Log::Error(request.Error());
class [[nodiscard]] HttpRequest {
public:
    class Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> transfer);
    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    bool IsDone() const;
    /// From 0 to 1: of the body sent for a post, of the answer otherwise.
    float Progress() const;
    /// Ends a running request as a network failure.
    void Abort();

    bool Failed() const { return Failure() != HttpFailure::None; }
    HttpFailure Failure() const;
    /// For a failed status, its line, as in "500 Internal Server Error". The text of a network failure never holds
    /// the word "Error", by which the game tells a failing server from an absent one.
    QString Error() const;
    /// 0 when no status arrived.
    int Status() const;

    /// The answer of a request that succeeded and did not go to a file.
    QByteArray Bytes() const;
    QString Text() const { return QString::fromUtf8(Bytes()); }

private:
    std::unique_ptr<Transfer> transfer_;
};

/// Only http and https links are fetched, also after a redirect, and certificates are verified.
namespace Http {

constexpr qint64 MaxFileBytes = 1 << 30;

/// Whether `link` is an http or https address with a host.
bool IsWebAddress(const QString& link);

HttpRequest Get(const QString& link, HttpLimits limits = {});
/// Streams the answer to a file, creating its folders. Only a complete answer replaces an earlier file.
HttpRequest Download(const QString& link, const QString& path, HttpLimits limits = {.maxBytes = MaxFileBytes});
HttpRequest Post(const QString& link, const QByteArray& body, const TextMap<QString>& headers, HttpLimits limits = {});

/// How many requests are under way, so that whoever steps the clock by hand can let them finish first.
int RunningCount();

} // namespace Http
} // namespace skyvale
