/*
 * Holds the byte-level half of the wire format: the templates in the header break messages down to
 * numbers, counts, texts and byte strings, which are written and read here. Neither side stops at
 * a fault. The writer clears `fits_` and the reader clears `sound_`, and the result is refused at
 * the end.
 */
#include "net/protocol/Wire.h"

#include <algorithm>
#include <bit>

namespace skyvale::net::protocol {
namespace {

constexpr std::size_t CountWidth = 2;
constexpr std::size_t MaxCount = 0xFFFF;

bool ContinuesCharacter(char byte)
{
    return (byte & 0xC0) == 0x80;
}

} // namespace

bool IsUtf8(std::string_view text)
{
    // Indexed by length, this rejects characters written longer than necessary: the bytes C0 80
    // decode to 0, below the 0x80 that two bytes must reach.
    constexpr char32_t SmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        // The leading one bits give the length: E2 is 11100010, so three bytes. For E2 82 AC the
        // mask below keeps 2, and the loop builds 0x20AC.
        const auto length = static_cast<std::size_t>(std::countl_one(lead));
        if (length == 0) {
            text.remove_prefix(1);
            continue;
        }
        if (length == 1 || length > 4 || length > text.size())
            return false;
        char32_t character = lead & (0x7Fu >> length);
        for (const char byte : text.substr(1, length - 1)) {
            if (!ContinuesCharacter(byte))
                return false;
            character = character << 6 | (byte & 0x3F);
        }
        const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
        if (character < SmallestOfLength[length] || character > 0x10FFFF || isSurrogate)
            return false;
        text.remove_prefix(length);
    }
    return true;
}

std::string_view Clip(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    // `text[maxBytes]` is the first byte left out; if it continues a character, the cut moves
    // back. For 61 C3 A9 and a limit of 2, A9 moves it to 1, and only 61 remains.
    while (maxBytes > 0 && ContinuesCharacter(text[maxBytes]))
        --maxBytes;
    return text.substr(0, maxBytes);
}

void Writer::PutNumber(std::uint64_t number, std::size_t width)
{
    // The lowest byte goes first: 0x0102 in two bytes becomes 02 01. `GetNumber` relies on this
    // order.
    for (std::size_t byte = 0; byte < width; ++byte)
        bytes_ += static_cast<char>(number >> 8 * byte);
}

void Writer::PutCount(std::size_t count, std::size_t limit)
{
    fits_ &= count <= std::min(limit, MaxCount);
    PutNumber(count, CountWidth);
}

void Writer::Put(const std::string& text, std::size_t limit)
{
    PutCount(text.size(), limit);
    bytes_ += text;
}

void Writer::Put(const Bytes& bytes, std::size_t limit)
{
    PutCount(bytes.size(), limit);
    bytes_.append(bytes.begin(), bytes.end());
}

void Reader::Require(bool condition)
{
    if (condition)
        return;
    sound_ = false;
    // Dropping the rest makes later reads yield zeros and empty texts, so callers need no check
    // after each field.
    rest_ = {};
}

std::string_view Reader::Take(std::size_t count)
{
    Require(count <= rest_.size());
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(taken.size());
    return taken;
}

std::uint64_t Reader::GetNumber(std::size_t width)
{
    std::uint64_t number = 0;
    int shift = 0;
    for (const unsigned char byte : Take(width)) {
        number |= std::uint64_t{byte} << shift;
        shift += 8;
    }
    return number;
}

std::size_t Reader::GetCount(std::size_t limit)
{
    const std::size_t count = GetNumber(CountWidth);
    // Every element takes a byte at least, so a count that lies allocates nothing.
    Require(count <= limit && count <= rest_.size());
    // Zero after a fault keeps the callers' loops from running on a bad count.
    return sound_ ? count : 0;
}

void Reader::Get(std::string& text, std::size_t limit)
{
    text = Take(GetCount(limit));
    Require(IsUtf8(text));
}

void Reader::Get(Bytes& bytes, std::size_t limit)
{
    const std::string_view taken = Take(GetCount(limit));
    bytes.assign(taken.begin(), taken.end());
}

} // namespace skyvale::net::protocol
