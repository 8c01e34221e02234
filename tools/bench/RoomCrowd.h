#pragma once

#include <QUrl>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <vector>

namespace skyvale {

/// Room members on one thread. They speak the protocol directly, because that many game clients would load the
/// machine more than the server does. The first of each room talks ten times a second; the others only listen, and
/// send nothing of their own once they are in, not even pings, so that the server has to ping them to see that they
/// are there.
class RoomCrowd {
public:
    struct Shape {
        /// What the rooms' names begin with, so that two crowds can play on one server.
        const char* name = "Quiz";
        int rooms = 0;
        int size = 0;
        int rounds = 0;
    };

    RoomCrowd(const QUrl& server, Shape shape);

    void FillRooms();
    /// Rooms are spread evenly over the interval, as real ones are, so the server gains nothing from batches.
    void Play();
    /// Of every delivery, from just before its sender wrote it to just after a listener read it, in milliseconds. A
    /// share of 1 gives the slowest.
    double Latency(double share);

    int delivered = 0;

private:
    using Member = boost::beast::websocket::stream<boost::asio::ip::tcp::socket, false>;
    using Clock = std::chrono::steady_clock;

    boost::asio::awaitable<void> Attend(Member& member, int seat);
    boost::asio::awaitable<void> Speak(Member& master, int room, Clock::time_point first);
    void Spawn(boost::asio::awaitable<void> task);
    void RunUntil(const std::function<bool()>& done);

    Shape shape_;
    boost::asio::io_context io_{1};
    boost::asio::ip::tcp::endpoint server_;
    std::deque<Member> members_;
    int seated_ = 0;
    std::vector<Clock::time_point> sentAt_;
    std::vector<double> latencies_;
};

} // namespace skyvale
