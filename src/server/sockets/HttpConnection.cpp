/*
 * Runs one client connection as a coroutine that takes one request at a time. Each turn reads a
 * request, then either gives the socket away to a service's WebSocket, which ends the loop, or has
 * the site make the answer and writes it back. Only the site's work runs on the worker threads;
 * reading and writing stay on the connection's own executor. Every wait on the socket has a
 * deadline, set anew before it or, while lingering after a refusal, once for all reads.
 */
#include "server/sockets/HttpConnection.h"

#include "server/content/Urls.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/basic_stream.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/file_body.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>

#include <array>
#include <utility>

namespace skyvale::server {
namespace {

using asio::awaitable;
using asio::use_awaitable;
using namespace std::chrono_literals;
using Stream = beast::basic_stream<asio::ip::tcp, Executor>;

// Covers the wait for a request as well as its reading, so an idle kept-alive connection ends
// after it too.
constexpr auto RequestTime = 20s;
/// For each piece of an answer, so a slow download may take as long as it needs while it moves.
constexpr auto StallTime = 30s;
constexpr auto LingerTime = 2s;

/// What of the request shapes the answer's form.
struct Framing {
    unsigned version = 11;
    bool keepAlive = false;
    bool headOnly = false;
};

WebRequest Simplify(HttpRequest request)
{
    // Each proxy on the way may append a host after a comma, and the first is the one the client
    // asked for: "outer, inner" gives "outer". Without a comma, the whole value is taken.
    const std::string_view forwardedHost = request["X-Forwarded-Host"];
    const std::string_view host = forwardedHost.empty() ? std::string_view(request[http::field::host]) : forwardedHost;
    return {.method = request.method_string(),
            .target = request.target(),
            .host = std::string(host.substr(0, host.find(','))),
            .forwardedProto = request["X-Forwarded-Proto"],
            .forwardedPrefix = request["X-Forwarded-Prefix"],
            .body = std::move(request.body())};
}

// A coroutine, so that calling it runs nothing yet: the site is asked only once this is spawned on
// the workers. The request is taken by value and lives in the coroutine's frame until then.
awaitable<WebReply> Ask(const Site& site, WebRequest request)
{
    co_return site.Answer(request);
}

template <class Body>
awaitable<void> Write(Stream& stream, const WebReply& reply, typename Body::value_type body, Framing framing)
{
    http::response<Body> response(static_cast<http::status>(reply.status), framing.version, std::move(body));
    response.set(http::field::server, "skyvale-server");
    response.set(http::field::content_type, reply.contentType);
    // The campaign list differs with the address asked, and media are replaced under the same name.
    response.set(http::field::cache_control, "no-cache");
    response.keep_alive(framing.keepAlive);
    response.prepare_payload();
    http::response_serializer<Body> serializer(response);
    // Stops the serializer after the header, so that a HEAD request gets the length of the body
    // but not the body.
    serializer.split(framing.headOnly);
    while (!(framing.headOnly ? serializer.is_header_done() : serializer.is_done())) {
        stream.expires_after(StallTime);
        co_await http::async_write_some(stream, serializer, use_awaitable);
    }
}

awaitable<void> Send(Stream& stream, WebReply reply, Framing framing)
{
    if (!reply.file.empty()) {
        http::file_body::value_type file;
        beast::error_code error;
        file.open(reply.file.c_str(), beast::file_mode::scan, error);
        if (!error)
            co_return co_await Write<http::file_body>(stream, reply, std::move(file), framing);
        reply = {500, "ERROR"};
    }
    co_await Write<http::string_body>(stream, reply, std::move(reply.body), framing);
}

/// Closing on unread bytes resets the connection, and the client would never see why it was refused.
awaitable<void> Refuse(Stream& stream, int status)
{
    WebReply reply{status, "ERROR"};
    co_await Send(stream, std::move(reply), Framing());
    stream.socket().shutdown(Socket::shutdown_send);
    stream.expires_after(LingerTime);
    // Has no exit of its own: the read throws once the client closes or the linger time, set once
    // for all reads, is over.
    for (std::array<char, 4096> unread;;)
        co_await stream.async_read_some(asio::buffer(unread), use_awaitable);
}

} // namespace

awaitable<void> ServeHttp(Socket socket, HttpRoutes routes)
{
    socket.set_option(asio::ip::tcp::no_delay(true));
    Stream stream(std::move(socket));
    // Outlives each turn, because a read may already have taken in the start of the next request.
    beast::flat_buffer buffer;
    for (bool keepAlive = true; keepAlive;) {
        http::request_parser<http::string_body> parser;
        parser.body_limit(Site::MaxReportBytes);
        beast::error_code error;
        stream.expires_after(RequestTime);
        co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));
        if (error == http::error::end_of_stream || error == beast::error::timeout)
            co_return;
        if (error)
            co_return co_await Refuse(stream, error == http::error::body_limit ? 413 : 400);

        HttpRequest request = parser.release();
        Service* service = routes.services.Find(PathOf(request.target()));
        if (service && beast::websocket::is_upgrade(request))
            co_return routes.peers.Adopt(stream.release_socket(), request, *service);

        keepAlive = request.keep_alive();
        // Read before the request is moved away below.
        const Framing framing{request.version(), keepAlive, request.method() == http::verb::head};
        auto asking = Ask(routes.site, Simplify(std::move(request)));
        WebReply reply = co_await asio::co_spawn(routes.workers, std::move(asking), use_awaitable);
        co_await Send(stream, std::move(reply), framing);
    }
}

} // namespace skyvale::server
