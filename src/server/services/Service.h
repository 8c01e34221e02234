#pragma once

#include "net/protocol/Common.h"
#include "net/protocol/Wire.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace skyvale::server {

using net::protocol::CloseCode;

/// An encoded notice. One copy serves all who get it.
using Message = std::shared_ptr<const std::string>;

/// A notice that tells the whole of something, such as the room list of a lobby, so that a newer one makes an older
/// one worthless.
struct Snapshot : Message {};

/// A notice about what the last snapshot told, such as a change to the room list, the lobby's counts or the end of
/// watching it. It means nothing to a peer that never got that snapshot, so it goes with it when a newer one takes its
/// place.
struct Sequel : Message {};

/// Notices are made of fields that were checked on their way in, so they always fit.
template <class Notice>
Message Pack(const std::type_identity_t<Notice>& notice)
{
    return std::make_shared<const std::string>(net::protocol::Encode<Notice>(notice).value());
}

/// The far end of a connection, as a service sees it. Nothing here calls back into a service, so a service may use it
/// while walking its own lists.
class Peer {
public:
    virtual ~Peer() = default;

    /// Arrives in order, or the peer is dropped for not keeping up.
    virtual void Send(Message message) = 0;
    /// For what is worthless when late: a peer that does not keep up loses the oldest of these.
    virtual void SendPerishable(Message message) = 0;
    /// Takes the place of a snapshot that has not been sent yet, and of its sequels. Even a large one is no sign of a
    /// slow peer.
    void Send(const Snapshot& snapshot) { SendSnapshot(snapshot); }
    /// Arrives in order after the snapshot before it, unless a newer snapshot takes the place of both.
    void Send(const Sequel& sequel) { SendSequel(sequel); }
    /// Ends the connection after what was sent before. The session hears nothing more and is destroyed soon after.
    virtual void Drop(CloseCode code, std::string_view reason) = 0;
    /// Counts a request that makes much work as this many ordinary ones, of which a peer may send 2,000 a second.
    virtual void Charge(int requests) = 0;

protected:
    /// A peer that sends at once has nothing to replace.
    virtual void SendSnapshot(Message message) { Send(std::move(message)); }
    virtual void SendSequel(Message message) { Send(std::move(message)); }
};

/// What a service keeps for one connection. It is destroyed when the connection ends, for whatever reason.
class Session {
public:
    virtual ~Session() = default;
    virtual void Receive(std::string_view bytes) = 0;
};

/// The rules of one service, without sockets or clocks. It outlives its sessions.
class Service {
public:
    virtual ~Service() = default;
    virtual std::unique_ptr<Session> Open(Peer& peer) = 0;
    /// Called many times a second, to send what is better gathered than sent at once.
    virtual void Flush() {}
};

/// A session that hands each request to the `On` overload of `Self`. The first kind of `Request` is the greeting: it
/// has a `version` and must come first, and only once. A peer that sends anything else is dropped.
template <class Self, class Request>
class GreetedSession : public Session {
public:
    explicit GreetedSession(Peer& peer) : peer_(peer) {}
    GreetedSession(const GreetedSession&) = delete;

    void Receive(std::string_view bytes) final
    {
        auto request = net::protocol::Decode<Request>(bytes);
        if (!request)
            return peer_.Drop(CloseCode::Malformed, "Unreadable message");
        const auto* greeting = std::get_if<0>(&*request);
        if (greeted_ == (greeting != nullptr))
            return peer_.Drop(CloseCode::Malformed, "Say hello first, and only once");
        if (greeting && greeting->version != net::protocol::Version)
            return peer_.Drop(CloseCode::Refused, "This server speaks another protocol version");
        greeted_ = true;
        std::visit([this](auto& held) { static_cast<Self*>(this)->On(std::move(held)); }, *request);
    }

protected:
    Peer& peer_;

private:
    bool greeted_ = false;
};

} // namespace skyvale::server
