#pragma once

#include <QString>

namespace skyvale {

namespace net {
class Dialer;
class RoomClient;
} // namespace net

/// What the player, or whoever set up the device, chose. See app/Options.cpp for the options that fill it in.
struct Settings {
    /// Rooms, chat and voice. Neither address ends in a slash.
    QString server = "http://127.0.0.1:7420";
    /// Campaigns, consent documents and reports.
    QString content = server;
    QString voiceKey;
    /// Where a player who agrees to rate the game is sent.
    QString ratingPage = content;
    /// A web service that answers with the caller's public address. There is none unless one is named.
    QString addressEcho;
    /// Any IPv4 address beyond the local network, such as a public DNS server's. Nothing is ever sent to it.
    QString routeProbe = "192.0.2.1";
};

/// What outlives every scene and is shared by all managers. The application owns the one object; everything else
/// uses the static functions.
class Services {
public:
    Services(Settings settings, net::Dialer& dialer, net::RoomClient& rooms);
    Services(const Services&) = delete;
    ~Services();

    static const Settings& Config();
    /// Opens connections to the server, for the chat and voice clients.
    static net::Dialer& Dialer();
    /// Stays connected while scenes change. It is pumped at the start of every frame.
    static net::RoomClient& Rooms();

private:
    Settings settings_;
    net::Dialer& dialer_;
    net::RoomClient& rooms_;
};

} // namespace skyvale
