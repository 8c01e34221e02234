#include "server/sockets/Server.h"

#include "server/sockets/HttpConnection.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <csignal>
#include <sstream>
#include <stdexcept>

namespace skyvale::server {
namespace {

using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using namespace std::chrono_literals;

constexpr auto FlushTime = 50ms;
constexpr auto ShutdownTime = 1s;
constexpr std::size_t DiskWorkers = 2;

/// One port, and one thread for all its sockets and services.
class Server {
public:
    explicit Server(const Options& options) : site_(options.content, options.reports), services_(options.services)
    {
        Listen(options.host, options.port);
    }

    std::string Url() const
    {
        std::ostringstream url;
        url << "http://" << acceptor_.local_endpoint();
        return url.str();
    }

    void Run()
    {
        const auto rethrow = [](std::exception_ptr fault) {
            if (fault)
                std::rethrow_exception(fault);
        };
        asio::co_spawn(io_, Accept(), rethrow);
        asio::co_spawn(io_, KeepTime(), rethrow);
        asio::co_spawn(io_, PingQuiet(), rethrow);
        asio::co_spawn(io_, StopOnSignal(), rethrow);
        io_.run();
        // A report that is being written gets finished.
        workers_.join();
    }

private:
    void Listen(const std::string& host, std::uint16_t port)
    try {
        const tcp::endpoint endpoint = *tcp::resolver(io_).resolve(host, std::to_string(port)).begin();
        acceptor_ = tcp::acceptor(io_, endpoint);
    } catch (const boost::system::system_error& fault) {
        throw std::runtime_error("Cannot listen on " + host + ":" + std::to_string(port) + ": " +
                                 fault.code().message());
    }

    awaitable<void> Wait(std::chrono::milliseconds time)
    {
        asio::steady_timer timer(io_, time);
        co_await timer.async_wait(use_awaitable);
    }

    awaitable<void> Accept()
    {
        const HttpRoutes routes{site_, workers_, services_, peers_};
        while (acceptor_.is_open()) {
            Socket socket(io_);
            beast::error_code error;
            co_await acceptor_.async_accept(socket, asio::redirect_error(use_awaitable, error));
            // Out of descriptors, most likely: trying again at once would starve those who are connected.
            if (error)
                co_await Wait(FlushTime);
            else
                asio::co_spawn(io_, ServeHttp(std::move(socket), routes), asio::detached);
        }
    }

    awaitable<void> KeepTime()
    {
        for (auto nextBeat = std::chrono::steady_clock::now();;) {
            co_await Wait(FlushTime);
            services_.Flush();
            const auto now = std::chrono::steady_clock::now();
            if (now < nextBeat)
                continue;
            // The rooms' messages are served between the slices of a beat of many peers.
            while (peers_.Beat())
                co_await asio::post(io_, use_awaitable);
            // Keeps the pace, but never makes up for a stall with a run of beats.
            nextBeat = std::max(nextBeat, now - 2 * FlushTime) + SocketPeers::BeatTime;
        }
    }

    /// Sleeps until somebody is due a ping, so that a server with few peers hardly wakes for them. When many are due,
    /// the requests that came in meanwhile are served between one turn's pings and the next.
    awaitable<void> PingQuiet()
    {
        for (asio::steady_timer timer(io_);;) {
            if (const auto next = peers_.PingQuiet()) {
                timer.expires_at(*next);
                co_await timer.async_wait(use_awaitable);
            } else {
                co_await asio::post(io_, use_awaitable);
            }
        }
    }

    awaitable<void> StopOnSignal()
    {
        co_await signals_.async_wait(use_awaitable);
        acceptor_.close();
        // Repeated, because a request that was already under way may still become a peer.
        for (auto waited = 0ms;; waited += FlushTime) {
            peers_.DropAll(CloseCode::Shutdown, "The server is stopping");
            if (peers_.IsEmpty() || waited >= ShutdownTime)
                break;
            co_await Wait(FlushTime);
        }
        io_.stop();
    }

    const Site site_;
    Services services_;
    SocketPeers peers_;
    /// Owns the connections, so it goes before everything they use. The workers only post to it and never touch a
    /// socket, so the sockets need no locks.
    asio::io_context io_{BOOST_ASIO_CONCURRENCY_HINT_UNSAFE_IO};
    asio::thread_pool workers_{DiskWorkers};
    tcp::acceptor acceptor_{io_};
    asio::signal_set signals_{io_, SIGTERM, SIGINT};
};

} // namespace

void Serve(const Options& options, const std::function<void(const std::string&)>& listening)
{
    Server server(options);
    listening(server.Url());
    server.Run();
}

} // namespace skyvale::server
