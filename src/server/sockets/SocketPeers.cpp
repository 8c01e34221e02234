#include "server/sockets/SocketPeers.h"

#include "server/services/Outbox.h"

#include <boost/asio/post.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <netinet/tcp.h>

#include <algorithm>
#include <iostream>
#include <optional>
#include <utility>

namespace skyvale::server {
namespace {

namespace websocket = beast::websocket;
using beast::error_code;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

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
class SocketPeers::SocketPeer final : public Peer,
                                      public PingWheel::Rider,
                                      public std::enable_shared_from_this<SocketPeer> {
    friend class SocketPeers;

public:
    SocketPeer(SocketPeers& owner, Socket socket) : owner_(owner), stream_(std::move(socket))
    {
        owner_.peers_.push_back(this);
        seat_ = owner_.peers_.size() - 1;
    }

    ~SocketPeer() override
    {
        phase_ = Phase::Closed;
        session_.reset();
        owner_.wheel_.Remove(*this);
        owner_.Leave(*this);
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
        stream_.control_callback(
            [this](websocket::frame_type kind, beast::string_view) { Hear(0, kind != websocket::frame_type::pong); });
        stream_.async_accept(upgrade, [self = shared_from_this(), &service](error_code error) {
            if (error || self->phase_ != Phase::Opening)
                return;
            self->phase_ = Phase::Open;
            self->session_ = service.Open(*self);
            self->spoke_ = Clock::now();
            self->owner_.wheel_.Add(*self, self->spoke_);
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
        owner_.wheel_.Remove(*this);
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
            self->Hear(size, true);
            self->Deliver();
            // A dropped peer's close reads and throws away the rest of what it sends, until its answer comes. A read
            // of our own would start from wherever the close has left the stream, which it must not.
            if (self->phase_ == Phase::Open)
                self->Read();
        });
    }

    /// `spoke` is false for the answer to our ping, which shows that the peer is there but does not move its pings.
    void Hear(std::size_t size, bool spoke)
    {
        if (phase_ != Phase::Open)
            return;
        beats_ = 0;
        if (spoke)
            spoke_ = Clock::now();
        Charge(1 + static_cast<int>(size / BytesPerRequest));
    }

    Clock::time_point SpokeAt() const override { return spoke_; }

    /// The peer is open, since the wheel lets go of it when it is dropped. A ping that has not gone out yet is enough.
    void Ping() override
    {
        if (!std::exchange(pinging_, true))
            stream_.async_ping({}, [self = shared_from_this()](error_code) { self->pinging_ = false; });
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
        owner_.wheel_.Remove(*this);
        error_code ignored;
        stream_.next_layer().close(ignored);
    }

    void Report(std::string_view reason)
    {
        error_code unknown;
        std::cerr << "Dropped " << stream_.next_layer().remote_endpoint(unknown) << ": " << reason << '\n';
    }

    SocketPeers& owner_;
    /// Where it is in the owner's list.
    std::size_t seat_ = 0;
    websocket::stream<Socket, false> stream_;
    std::unique_ptr<Session> session_;
    Phase phase_ = Phase::Opening;
    /// Since the last sign of life; while parting, since the drop.
    int beats_ = 0;
    int allowance_ = RequestBurst;
    Clock::time_point spoke_;
    bool pinging_ = false;
    beast::flat_buffer inbox_;
    Outbox outbox_;
    Message writing_;
    std::optional<websocket::close_reason> farewell_;
};

void SocketPeers::Adopt(Socket socket, const HttpRequest& upgrade, Service& service)
{
    std::make_shared<SocketPeer>(*this, std::move(socket))->Start(upgrade, service);
}

std::optional<SocketPeers::Clock::time_point> SocketPeers::PingQuiet()
{
    const auto next = wheel_.Turn(Clock::now(), handedOver_ > 0);
    if (next)
        handedOver_ = 0;
    return next;
}

bool SocketPeers::Beat()
{
    // A peer that the beat drops stays in its seat until its last operation ends, on a later turn of the loop.
    for (const std::size_t end = std::min(beaten_ + BeatSlice, peers_.size()); beaten_ < end; ++beaten_)
        peers_[beaten_]->Beat();
    if (beaten_ < peers_.size())
        return true;
    beaten_ = 0;
    return false;
}

void SocketPeers::Seat(SocketPeer* peer, std::size_t seat)
{
    peers_[seat] = peer;
    peer->seat_ = seat;
}

void SocketPeers::Leave(SocketPeer& peer)
{
    std::size_t seat = peer.seat_;
    // The last that the beat has reached takes the seat, and the last of all takes its place.
    if (seat < beaten_) {
        --beaten_;
        Seat(peers_[beaten_], seat);
        seat = beaten_;
    }
    Seat(peers_.back(), seat);
    peers_.pop_back();
}

void SocketPeers::DropAll(CloseCode code, std::string_view reason)
{
    for (SocketPeer* peer : peers_)
        peer->Drop(code, reason);
}

} // namespace skyvale::server
