#pragma once

#include <QUrl>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>
#include <deque>

namespace skyvale {

/// Thousands of connections that said hello and then only answer the server's pings, as games that sit on a menu do.
/// It shares nothing with other crowds, so that it can run on a thread of its own beside one that plays.
class QuietCrowd {
public:
    QuietCrowd(const QUrl& server, int peers);

    /// One after another, so that they fall quiet at different times, as real ones do.
    void Connect();
    /// Each starts to connect at its share of `time`, as games do that come back after their server restarted.
    /// Returns once everybody is welcome, and says how long that took from the first start.
    std::chrono::duration<double> ConnectWithin(std::chrono::milliseconds time);
    void Watch(std::chrono::milliseconds time) { io_.run_for(time); }
    /// The longest that any of them has gone without a ping: since it said hello, since its last ping or since it was
    /// last told to forget, up to now.
    std::chrono::duration<double> LongestQuiet() const;
    /// Counts from now, as after the server was stopped.
    void ForgetQuiet();

    int pings = 0;
    /// Those whose connection the server ended.
    int dropped = 0;

private:
    using Member = boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false>;

    boost::asio::awaitable<void> Listen(Member& member, std::chrono::steady_clock::time_point& heard,
                                        std::chrono::steady_clock::time_point start);
    void Spawn(std::chrono::steady_clock::time_point start);
    void RunUntilWelcomed(int peers);

    int peerCount_;
    boost::asio::io_context io_{1};
    boost::asio::ip::tcp::endpoint server_;
    std::deque<Member> members_;
    /// When each last heard a ping, or said hello.
    std::deque<std::chrono::steady_clock::time_point> heard_;
    std::chrono::steady_clock::duration longestQuiet_{};
    int welcomed_ = 0;
};

} // namespace skyvale
