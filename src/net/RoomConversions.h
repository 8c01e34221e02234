#pragma once

#include "net/RoomTypes.h"
#include "net/protocol/Rooms.h"

/// Between the room records that the game sees and those on the wire, whose texts are UTF-8.
namespace skyvale::net {

protocol::rooms::Value ToWire(const Value& value);
protocol::rooms::Properties ToWire(const Properties& properties);
std::vector<std::string> ToWire(const QStringList& texts);
QString UserIdText(protocol::rooms::UserId id);

Value FromWire(const protocol::rooms::Value& value);
Properties FromWire(const protocol::rooms::Properties& properties);
QStringList FromWire(const std::vector<std::string>& texts);
Player FromWire(const protocol::rooms::Member& member);
RoomInfo FromWire(const protocol::rooms::ListedRoom& room);
Room FromWire(const protocol::rooms::RoomEntered& entered);

void Apply(const protocol::rooms::RoomChange& change, Room& room);

} // namespace skyvale::net
