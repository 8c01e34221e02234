/*
 * Translates values, properties, players and rooms between the game's types and the wire's. The
 * larger conversions are built from the smaller ones, down to the `Value` pair, where text changes
 * between `QString` and UTF-8 and other kinds pass through. `Apply` differs in that it merges a
 * partial change into an existing room.
 */
#include "net/RoomConversions.h"

#include <type_traits>

namespace skyvale::net {

namespace wire = protocol::rooms;

// Failure codes go from the wire to the listeners as plain numbers, so both sets must agree. A
// mismatch stops the build here.
static_assert(RoomFailure::InvalidRequest == wire::Failure::InvalidRequest &&
              RoomFailure::NameTaken == wire::Failure::NameTaken &&
              RoomFailure::NoSuchRoom == wire::Failure::NoSuchRoom &&
              RoomFailure::RoomClosed == wire::Failure::RoomClosed &&
              RoomFailure::LobbyFull == wire::Failure::LobbyFull && RoomFailure::GameFull == wire::Failure::GameFull);

wire::Value ToWire(const Value& value)
{
    return std::visit(
        []<class Kind>(const Kind& held) -> wire::Value {
            // The declared return type matters: `std::visit` needs the same result type for every
            // kind held.
            if constexpr (std::is_same_v<Kind, QString>)
                return held.toStdString();
            else
                return held;
        },
        value);
}

wire::Properties ToWire(const Properties& properties)
{
    wire::Properties result;
    for (const auto& [key, value] : properties)
        result.emplace(key.toStdString(), ToWire(value));
    return result;
}

std::vector<std::string> ToWire(const QStringList& texts)
{
    std::vector<std::string> result;
    for (const QString& text : texts)
        result.push_back(text.toStdString());
    return result;
}

// The decimal form, so 42 becomes "42". The local player's id and the members' ids both come
// through here, which lets them be compared as text.
QString UserIdText(wire::UserId id)
{
    return QString::number(id);
}

Value FromWire(const wire::Value& value)
{
    return std::visit(
        []<class Kind>(const Kind& held) -> Value {
            if constexpr (std::is_same_v<Kind, std::string>)
                return QString::fromStdString(held);
            else
                return held;
        },
        value);
}

Properties FromWire(const wire::Properties& properties)
{
    Properties result;
    for (const auto& [key, value] : properties)
        result.emplace(QString::fromStdString(key), FromWire(value));
    return result;
}

QStringList FromWire(const std::vector<std::string>& texts)
{
    QStringList result;
    for (const std::string& text : texts)
        result << QString::fromStdString(text);
    return result;
}

Player FromWire(const wire::Member& member)
{
    return {UserIdText(member.id), QString::fromStdString(member.nickname)};
}

// `isVisible` and `removedFromList` keep their defaults, so a listed room counts as visible and
// present.
RoomInfo FromWire(const wire::ListedRoom& room)
{
    return {.name = QString::fromStdString(room.name),
            .playerCount = room.memberCount,
            .playerLimit = room.limit,
            .isOpen = room.open,
            .properties = FromWire(room.properties)};
}

Room FromWire(const wire::RoomEntered& entered)
{
    const wire::RoomSettings& settings = entered.settings;
    Room room{.name = QString::fromStdString(settings.name),
              .playerLimit = settings.limit,
              .isOpen = settings.open,
              .isVisible = settings.visible,
              .properties = FromWire(settings.properties),
              .listedKeys = FromWire(settings.listedKeys)};
    // The order of the members must be kept, because the first player is the master.
    for (const wire::Member& member : entered.members)
        room.players.push_back(FromWire(member));
    return room;
}

// Fields absent from the change keep their value, so one that only sets `open` to false leaves
// visibility and listed keys alone. Name, limit and players are never touched.
void Apply(const wire::RoomChange& change, Room& room)
{
    room.isOpen = change.open.value_or(room.isOpen);
    room.isVisible = change.visible.value_or(room.isVisible);
    // Merges by key: a=1, b=2 changed by b=3 gives a=1, b=3. A plain insert would keep the old b.
    for (const auto& [key, value] : FromWire(change.properties))
        room.properties.insert_or_assign(key, value);
    // Unlike the properties, the listed keys are replaced as a whole; a list that is present but
    // empty clears them.
    if (change.listedKeys)
        room.listedKeys = FromWire(*change.listedKeys);
}

} // namespace skyvale::net
