/*
 * Plays whole rooms against a server and times each delivery. FillRooms seats the members one by
 * one, each with an Attend coroutine that then reads for good; Play adds a Speak coroutine for the
 * first member of each room. Speak notes in sentAt_ when it sends a round, and Attend looks that
 * time up when the call arrives, so both must compute the same index. All of it runs on one
 * io_context, inside RunUntil, which also passes on what a coroutine throws.
 */
#include "bench/RoomCrowd.h"

#include "net/protocol/Rooms.h"
#include "net/protocol/Wire.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>

#include <algorithm>
#include <stdexcept>

namespace skyvale {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace protocol = net::protocol;
namespace rooms = protocol::rooms;
using asio::awaitable;
using asio::use_awaitable;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::size_t PayloadBytes = 60;
// Kept in microseconds for the division in Play: 1,000 rooms start 100 us apart, where whole
// milliseconds would make ten rooms start together.
constexpr std::chrono::microseconds Interval = 100ms;
constexpr auto Patience = 60s;

awaitable<void> Send(beast::websocket::stream<asio::ip::tcp::socket, false>& member, rooms::Request request)
{
    // The buffer only points at these bytes, so they must live in the coroutine until the write is
    // done.
    const std::string bytes = protocol::Encode<rooms::Request>(request).value();
    co_await member.async_write(asio::buffer(bytes), use_awaitable);
}

} // namespace

RoomCrowd::RoomCrowd(const QUrl& server, Shape shape)
    : shape_(shape), server_(asio::ip::address_v4::loopback(), server.port()), sentAt_(shape.rooms * shape.rounds)
{
    // Room for each expected delivery, so that the vector need not grow while times are taken:
    // 1,000 rooms of 4 with 100 rounds make 300,000.
    latencies_.reserve(std::size_t(shape.rooms * (shape.size - 1) * shape.rounds));
}

void RoomCrowd::FillRooms()
{
    for (int seat = 0; seat < shape_.rooms * shape_.size; ++seat) {
        Spawn(Attend(members_.emplace_back(io_), seat));
        // Waiting for each seat ensures that a room exists before its second member asks to join.
        RunUntil([&] { return seated_ > seat; });
    }
}

void RoomCrowd::Play()
{
    const auto start = Clock::now();
    for (int room = 0; room < shape_.rooms; ++room)
        Spawn(Speak(members_[std::size_t(room * shape_.size)], room, start + Interval * room / shape_.rooms));
    // Works once per crowd, since neither this count nor the round that each listener expects
    // starts over.
    RunUntil([&] { return delivered == shape_.rooms * (shape_.size - 1) * shape_.rounds; });
}

double RoomCrowd::Latency(double share)
{
    // Needs at least one delivery. Of 300,000, a share of 0.99 picks index 296,999. nth_element
    // puts there what a full sort would, and reorders the rest, which is harmless as only the
    // values matter.
    const auto rank = latencies_.begin() + static_cast<std::ptrdiff_t>(share * double(latencies_.size() - 1));
    std::ranges::nth_element(latencies_, rank);
    return *rank;
}

awaitable<void> RoomCrowd::Attend(Member& member, int seat)
{
    co_await member.next_layer().async_connect(server_, use_awaitable);
    member.next_layer().set_option(asio::ip::tcp::no_delay(true));
    member.set_option(beast::websocket::stream_base::timeout{.handshake_timeout = Patience,
                                                             .idle_timeout = beast::websocket::stream_base::none(),
                                                             .keep_alive_pings = false});
    member.binary(true);
    co_await member.async_handshake("bench", std::string(rooms::Path), use_awaitable);
    // In rooms of 4, seat 4 creates room 1 and seats 5 to 7 join it.
    const std::string room = shape_.name + ("_" + std::to_string(seat / shape_.size));
    const rooms::Request entry = seat % shape_.size == 0
                                     ? rooms::Request(rooms::CreateRoom{{room, std::uint8_t(shape_.size)}})
                                     : rooms::Request(rooms::JoinRoom{room});
    const rooms::Request requests[] = {rooms::Hello{.gameVersion = "1"},
                                       rooms::SetNickname{"Player_" + std::to_string(seat)}, entry};
    for (const rooms::Request& request : requests)
        co_await Send(member, request);

    beast::flat_buffer buffer;
    for (int round = 0;; buffer.clear()) {
        const std::size_t size = co_await member.async_read(buffer, use_awaitable);
        const auto notice = protocol::Decode<rooms::Notice>({static_cast<char*>(buffer.data().data()), size});
        seated_ += std::holds_alternative<rooms::RoomEntered>(notice.value());
        if (const auto* called = std::get_if<rooms::Called>(&*notice)) {
            // The view carries the round's number, so a gap, a repeat or a swap shows at once.
            if (called->call.view != round++)
                throw std::runtime_error("A message was lost or came out of order");
            // With 100 rounds, seat 5 looks up round 7 of room 1 at index 107. Both ends read the
            // same steady clock, so the difference needs no correction.
            const Clock::duration latency =
                Clock::now() - sentAt_[std::size_t(seat / shape_.size * shape_.rounds + called->call.view)];
            latencies_.push_back(std::chrono::duration<double, std::milli>(latency).count());
            ++delivered;
        }
    }
}

awaitable<void> RoomCrowd::Speak(Member& master, int room, Clock::time_point first)
{
    asio::steady_timer timer(io_);
    rooms::Call call{0, "Tick", rooms::Target::Others, {std::string(PayloadBytes, 'x')}};
    for (; call.view < shape_.rounds; ++call.view) {
        // Counted from the first round and not from the last write, so that a late round does not
        // delay those after it.
        timer.expires_at(first + Interval * call.view);
        co_await timer.async_wait(use_awaitable);
        // Must come before the write, during which a listener may already get the call and read
        // this slot.
        sentAt_[std::size_t(room * shape_.rounds + call.view)] = Clock::now();
        co_await Send(master, call);
    }
}

void RoomCrowd::Spawn(awaitable<void> task)
{
    asio::co_spawn(io_, std::move(task), [](std::exception_ptr fault) {
        if (fault)
            std::rethrow_exception(fault);
    });
}

void RoomCrowd::RunUntil(const std::function<bool()>& done)
{
    // Checks after each handler, so it returns as soon as the goal is met and leaves the readers
    // suspended for the next call.
    for (const auto deadline = Clock::now() + Patience; !done();) {
        if (io_.run_one_until(deadline) == 0)
            throw std::runtime_error("The server did not deliver everything in time");
    }
}

} // namespace skyvale
