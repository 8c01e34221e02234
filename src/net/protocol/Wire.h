#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

/// How messages become bytes; docs/protocol.md describes the result. A message is a record that lists its fields and
/// their limits once, for the writer and the reader alike:
///
///     struct Publish {
///         std::string channel;
///         std::vector<std::string> lines;
///         static void Fields(auto& m, auto& io) { io(m.channel, MaxName)(m.lines, MaxLines, MaxLine); }
///     };
///
/// A text or a list takes the first limit and hands the others on to its elements. The messages of one direction form
/// a `std::variant`, whose index is the first byte on the wire, so new messages go at its end.
namespace skyvale::net::protocol {

using Bytes = std::vector<std::uint8_t>;

bool IsUtf8(std::string_view text);
/// The longest start of a UTF-8 text that fits into `maxBytes` without cutting a character.
std::string_view Clip(std::string_view text, std::size_t maxBytes);

class Writer {
public:
    /// Most messages fit, and growing a byte at a time would allocate several times for each.
    Writer() { bytes_.reserve(128); }

    template <class Field, class... Limits>
    Writer& operator()(const Field& field, Limits... limits)
    {
        Put(field, limits...);
        return *this;
    }

    /// Nothing when a field was over its limit.
    std::optional<std::string> Take() { return fits_ ? std::optional(std::move(bytes_)) : std::nullopt; }

private:
    void PutNumber(std::uint64_t number, std::size_t width);
    void PutCount(std::size_t count, std::size_t limit);
    void Put(const std::string& text, std::size_t limit);
    void Put(const Bytes& bytes, std::size_t limit);

    template <std::integral Number>
    void Put(Number number, auto...)
    {
        PutNumber(static_cast<std::uint64_t>(number), sizeof number);
    }

    /// The limit of an enumeration is its last value.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Put(Enum value, Enum last)
    {
        fits_ &= value <= last;
        Put(static_cast<std::uint8_t>(value));
    }

    template <class Element>
    void Put(const std::vector<Element>& list, std::size_t limit, auto... limits)
    {
        PutCount(list.size(), limit);
        for (const Element& element : list)
            Put(element, limits...);
    }

    template <class Value>
    void Put(const std::map<std::string, Value>& map, std::size_t limit, std::size_t keyLimit, auto... limits)
    {
        PutCount(map.size(), limit);
        for (const auto& [key, value] : map)
            (*this)(key, keyLimit)(value, limits...);
    }

    template <class Value>
    void Put(const std::optional<Value>& value, auto... limits)
    {
        Put(value.has_value());
        if (value)
            Put(*value, limits...);
    }

    template <class... Kinds>
    void Put(const std::variant<Kinds...>& value, auto... limits)
    {
        Put(static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& held) { Put(held, limits...); }, value);
    }

    template <class Record>
    requires std::is_aggregate_v<Record>
    void Put(const Record& record)
    {
        if constexpr (!std::is_empty_v<Record>)
            Record::Fields(record, *this);
    }

    std::string bytes_;
    bool fits_ = true;
};

/// Reads bytes from anyone. After the first fault every field reads as empty.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class Field, class... Limits>
    Reader& operator()(Field& field, Limits... limits)
    {
        Get(field, limits...);
        return *this;
    }

    bool ReadAllSoundly() const { return sound_ && rest_.empty(); }

private:
    void Require(bool condition);
    std::string_view Take(std::size_t count);
    std::uint64_t GetNumber(std::size_t width);
    std::size_t GetCount(std::size_t limit);
    void Get(std::string& text, std::size_t limit);
    void Get(Bytes& bytes, std::size_t limit);

    template <std::integral Number>
    void Get(Number& number, auto...)
    {
        const std::uint64_t read = GetNumber(sizeof number);
        Require(!std::is_same_v<Number, bool> || read <= 1);
        number = static_cast<Number>(read);
    }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Get(Enum& value, Enum last)
    {
        const std::uint64_t read = GetNumber(1);
        Require(read <= static_cast<std::uint64_t>(last));
        value = static_cast<Enum>(sound_ ? read : 0);
    }

    template <class Element>
    void Get(std::vector<Element>& list, std::size_t limit, auto... limits)
    {
        list.resize(GetCount(limit));
        for (Element& element : list)
            Get(element, limits...);
    }

    template <class Value>
    void Get(std::map<std::string, Value>& map, std::size_t limit, std::size_t keyLimit, auto... limits)
    {
        for (std::size_t left = GetCount(limit); left > 0; --left) {
            std::string key;
            Value value;
            (*this)(key, keyLimit)(value, limits...);
            map.insert_or_assign(std::move(key), std::move(value));
        }
    }

    template <class Value>
    void Get(std::optional<Value>& value, auto... limits)
    {
        bool present = false;
        Get(present);
        if (present)
            Get(value.emplace(), limits...);
    }

    template <class... Kinds>
    void Get(std::variant<Kinds...>& value, auto... limits)
    {
        const std::uint64_t kind = GetNumber(1);
        Require(kind < sizeof...(Kinds));
        std::uint64_t index = 0;
        ((index++ == kind ? Get(value.template emplace<Kinds>(), limits...) : void()), ...);
    }

    template <class Record>
    requires std::is_aggregate_v<Record>
    void Get(Record& record)
    {
        if constexpr (!std::is_empty_v<Record>)
            Record::Fields(record, *this);
    }

    std::string_view rest_;
    bool sound_ = true;
};

/// Nothing when a field is over its limit. Name the variant: `Encode<rooms::Request>(rooms::JoinLobby{})`.
template <class Messages>
std::optional<std::string> Encode(const std::type_identity_t<Messages>& message)
{
    return Writer()(message).Take();
}

/// Nothing unless the bytes are exactly one well-formed message.
template <class Messages>
std::optional<Messages> Decode(std::string_view bytes)
{
    std::optional<Messages> message(std::in_place);
    if (!Reader(bytes)(*message).ReadAllSoundly())
        message.reset();
    return message;
}

} // namespace skyvale::net::protocol
