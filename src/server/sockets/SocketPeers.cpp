#include "server/sockets/SocketPeers.h"

#include "server/services/Outbox.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <netinet/tcp.h>

#include <algorithm>
#include <iostream>
#include <limits>
#include <optional>
#include <utility>

namespace skyvale::server {
namespace {

namespace websocket = beast::websocket;
using beast::error_code;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto PingAfter = 3s;
constexpr std::int64_t WheelTicks = PingAfter / SocketPeers::PingTick + 2;
constexpr std::size_t NotWaiting = std::numeric_limits<std::size_t>::max();
constexpr int SilentBeats = net::protocol::SilenceLimit / SocketPeers::BeatTime;
constexpr int FarewellBeats = 2s / SocketPeers::BeatTime;

/// A game sped up fifty times streams 500 messages a second, and after a stall they arrive all at once.
constexpr int RequestsPerBeat = 2000 * SocketPeers::BeatTime / 1s;
constexpr int RequestBurst = 6000;
constexpr std::size_t BytesPerRequest = 256;

constexpr std::size_t ReadChunk = 1024;

void Tune(Socket& socket)
{
    error_code ignored;
    socket.set_option(asio::ip::tcp::no_delay(true), ignored);
    // A backlog belongs in the outbox, where stale voice can be thrown away, not in megabytes of kernel buffer.
    const int unsentBytes = 8 * 1024;
    setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NOTSENT_LOWAT, &unsentBytes, sizeof unsentBytes);
}

} // namespace

/// One WebSocket. It lives as long as one of its operations is under way.
class SocketPeers::SocketPeer final : public Peer, public std::enable_shared_from_this<SocketPeer> {
    friend class SocketPeers;

public:
    SocketPeer(SocketPeers& owner, Socket socket) : owner_(owner), stream_(std::move(socket))
    {
        owner_.peers_.insert(this);
    }

    ~SocketPeer() override
    {
        phase_ = Phase::Closed;
        session_.reset();
        owner_.Forget(*this);
        owner_.peers_.erase(this);
    }

    void Start(const HttpRequest& upgrade, Service& service)
    {
        Tune(stream_.next_layer());
        stream_.binary(true);
        stream_.auto_fragment(false);
        // The size is checked while reading, so that the peer can be told why it goes.
        stream_.read_message_max(0);
        stream_.set_option(websocket::stream_base::decorator(
            [](websocket::response_type& response) { response.set(http::field::server, "skyvale-server"); }));
        stream_.control_callback([this](websocket::frame_type, beast::string_view) { Hear(0); });
        stream_.async_accept(upgrade, [self = shared_from_this(), &service](error_code error) {
            if (error || self->phase_ != Phase::Opening)
                return;
            self->phase_ = Phase::Open;
            self->session_ = service.Open(*self);
            self->heard_ = Clock::now();
            self->owner_.LookAgainAt(*self, self->heard_ + PingAfter);
            self->Read();
        });
    }

    void Send(Message message) override
    {
        if (phase_ == Phase::Open)
            Queued(outbox_.Add(std::move(message)));
    }

    void SendPerishable(Message message) override
    {
        if (phase_ != Phase::Open)
            return;
        outbox_.AddPerishable(std::move(message));
        Write();
    }

    void SendSnapshot(Message message) override
    {
        if (phase_ != Phase::Open)
            return;
        outbox_.AddSnapshot(std::move(message));
        Write();
    }

    void SendSequel(Message message) override
    {
        if (phase_ == Phase::Open)
            Queued(outbox_.AddSequel(std::move(message)));
    }

    void Charge(int requests) override
    {
        allowance_ -= requests;
        if (allowance_ < 0)
            Drop(CloseCode::Flooding, "Too many messages");
    }

    void Drop(CloseCode code, std::string_view reason) override
    {
        if (phase_ == Phase::Opening)
            return Abort();
        if (phase_ != Phase::Open)
            return;
        if (code != CloseCode::Shutdown)
            Report(reason);
        if (code == CloseCode::TooSlow)
            outbox_.Clear();
        phase_ = Phase::Parting;
        beats_ = 0;
        farewell_.emplace(static_cast<std::uint16_t>(code));
        reason = net::protocol::Clip(reason, farewell_->reason.max_size());
        farewell_->reason.assign(reason.data(), reason.size());
        // The service that asked may be in the middle of walking a list that this session is in.
        asio::post(stream_.get_executor(), [self = shared_from_this()] {
            self->session_.reset();
            self->Write();
        });
    }

    void Beat()
    {
        allowance_ = std::min(allowance_ + RequestsPerBeat, RequestBurst);
        ++beats_;
        if (phase_ != Phase::Open) {
            if (beats_ > FarewellBeats)
                Abort();
        } else if (beats_ >= SilentBeats) {
            Drop(CloseCode::Silent, "No sign of life");
        }
    }

private:
    enum class Phase { Opening, Open, Parting, Closed };

    /// After a message that must arrive went into the outbox, or could not.
    void Queued(bool added)
    {
        if (!added)
            return Drop(CloseCode::TooSlow, "Too slow to take its messages");
        Write();
    }

    void Read()
    {
        stream_.async_read_some(inbox_, ReadChunk, [self = shared_from_this()](error_code error, std::size_t size) {
            if (error) {
                self->Abort();
                self->session_.reset();
                return;
            }
            self->Hear(size);
            self->Deliver();
            // A dropped peer's close reads and throws away the rest of what it sends, until its answer comes. A read
            // of our own would start from wherever the close has left the stream, which it must not.
            if (self->phase_ == Phase::Open)
                self->Read();
        });
    }

    void Hear(std::size_t size)
    {
        if (phase_ != Phase::Open)
            return;
        beats_ = 0;
        heard_ = Clock::now();
        Charge(1 + static_cast<int>(size / BytesPerRequest));
    }

    /// Pings the peer once it has been quiet for `PingAfter`, and again after as long while it stays quiet. A sign of
    /// life in the meantime only moves the time, and the peer is looked at again then.
    void LookAtQuiet(Clock::time_point now)
    {
        if (phase_ != Phase::Open)
            return;
        Clock::time_point next = heard_ + PingAfter;
        if (next <= now) {
            next = now + PingAfter;
            if (!std::exchange(pinging_, true))
                stream_.async_ping({}, [self = shared_from_this()](error_code) { self->pinging_ = false; });
        }
        owner_.LookAgainAt(*this, next);
    }

    void Deliver()
    {
        if (!stream_.got_binary())
            Drop(CloseCode::Malformed, "Messages must be binary");
        if (inbox_.size() > net::protocol::MaxRequestBytes)
            Drop(CloseCode::Malformed, "Message too large");
        if (phase_ == Phase::Open && !stream_.is_message_done())
            return;
        if (phase_ == Phase::Open)
            HandOver({static_cast<const char*>(inbox_.data().data()), inbox_.size()});
        inbox_.clear();
        if (inbox_.capacity() > 2 * ReadChunk)
            inbox_.shrink_to_fit();
    }

    /// A service that trips over one peer's request must not take every room down with it.
    void HandOver(std::string_view request)
    try {
        ++owner_.handedOver_;
        session_->Receive(request);
    } catch (const std::exception& fault) {
        Report(fault.what());
        Drop(CloseCode::Refused, "The server could not handle a message");
    }

    void Write()
    {
        if (writing_ || phase_ == Phase::Closed)
            return;
        writing_ = outbox_.Take();
        if (writing_) {
            stream_.async_write(asio::buffer(*writing_), [self = shared_from_this()](error_code error, std::size_t) {
                self->writing_.reset();
                // What the peer said last may still be unread, so the reading side decides when it is over, unless the
                // peer is being dropped, when nothing more is read of it.
                if (!error)
                    self->Write();
                else if (self->phase_ != Phase::Open)
                    self->Abort();
            });
        } else if (const auto farewell = std::exchange(farewell_, std::nullopt)) {
            stream_.async_close(*farewell, [self = shared_from_this()](error_code) { self->Abort(); });
        }
    }

    void Abort()
    {
        phase_ = Phase::Closed;
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    void Report(std::string_view reason)
    {
        error_code unknown;
        std::cerr << "Dropped " << stream_.next_layer().remote_endpoint(unknown) << ": " << reason << '\n';
    }

    SocketPeers& owner_;
    websocket::stream<Socket, false> stream_;
    std::unique_ptr<Session> session_;
    Phase phase_ = Phase::Opening;
    /// Since the last sign of life; while parting, since the drop.
    int beats_ = 0;
    int allowance_ = RequestBurst;
    Clock::time_point heard_;
    bool pinging_ = false;
    /// Where it waits in the owner's wheel: the slot, and its index there.
    std::size_t slot_ = NotWaiting;
    std::size_t place_ = 0;
    beast::flat_buffer inbox_;
    Outbox outbox_;
    Message writing_;
    std::optional<websocket::close_reason> farewell_;
};

void SocketPeers::Adopt(Socket socket, const HttpRequest& upgrade, Service& service)
{
    std::make_shared<SocketPeer>(*this, std::move(socket))->Start(upgrade, service);
}

std::int64_t SocketPeers::TickOf(Clock::time_point when) const
{
    return (when - start_ + PingTick - Clock::duration(1)) / PingTick;
}

void SocketPeers::LookAgainAt(SocketPeer& peer, Clock::time_point when)
{
    if (wheel_.empty())
        wheel_.resize(WheelTicks);
    const std::int64_t tick = std::clamp(TickOf(when), tick_ + 1, tick_ + WheelTicks - 1);
    std::vector<SocketPeer*>& slot = wheel_[std::size_t(tick % WheelTicks)];
    peer.slot_ = std::size_t(tick % WheelTicks);
    peer.place_ = slot.size();
    slot.push_back(&peer);
}

void SocketPeers::Forget(SocketPeer& peer)
{
    if (peer.slot_ == NotWaiting)
        return;
    std::vector<SocketPeer*>& slot = wheel_[peer.slot_];
    slot[peer.place_] = slot.back();
    slot[peer.place_]->place_ = peer.place_;
    slot.pop_back();
    peer.slot_ = NotWaiting;
}

SocketPeers::Clock::time_point SocketPeers::PingQuiet()
{
    const auto now = Clock::now();
    const std::int64_t due = (now - start_) / PingTick;
    // After a stall, one turn of the wheel looks at everybody.
    tick_ = std::max(tick_, due - WheelTicks);
    while (tick_ < due && !wheel_.empty()) {
        ++tick_;
        lookingAt_.clear();
        std::swap(lookingAt_, wheel_[std::size_t(tick_ % WheelTicks)]);
        // Nothing that a peer does when it is looked at ends a peer, so none of these can go in the meantime.
        for (SocketPeer* peer : lookingAt_) {
            peer->slot_ = NotWaiting;
            peer->LookAtQuiet(now);
        }
    }
    tick_ = std::max(tick_, due);
    const auto soonest = now + (std::exchange(handedOver_, 0) > 0 ? PingTick : QuietPingTick);
    // Nobody who comes later is due sooner than a whole interval from now.
    for (std::int64_t tick = tick_ + 1; tick < tick_ + WheelTicks && !wheel_.empty(); ++tick) {
        if (!wheel_[std::size_t(tick % WheelTicks)].empty())
            return std::max(start_ + tick * PingTick, soonest);
    }
    return now + PingAfter;
}

void SocketPeers::Beat()
{
    for (SocketPeer* peer : peers_)
        peer->Beat();
}

void SocketPeers::DropAll(CloseCode code, std::string_view reason)
{
    for (SocketPeer* peer : peers_)
        peer->Drop(code, reason);
}

} // namespace skyvale::server
