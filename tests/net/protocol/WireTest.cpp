/*
 * Holds the byte format of room requests to its documented example and to strictness in reading.
 * Decode() has to refuse whatever is not exactly one well-formed message, and Encode() has to
 * accept whatever Decode() let through. The last test tries this with randomly damaged messages.
 */
#include "net/protocol/Wire.h"

#include "net/protocol/Rooms.h"
#include "support/Testing.h"

#include <random>

namespace skyvale::net::protocol {
namespace {

using namespace std::string_literals;

/// The worked example of docs/protocol.md.
const std::string ShowSeven = "\x08\x01\0\0\0\x04\0Show\0\x01\0\0\x07\0\0\0"s;

TEST(Wire, ACallLooksAsDocumented)
{
    EXPECT_EQ(Encode<rooms::Request>(rooms::Call{1, "Show", rooms::Target::All, {7}}), ShowSeven);
    const auto call = std::get<rooms::Call>(Decode<rooms::Request>(ShowSeven).value());
    EXPECT_EQ(call.method, "Show");
    EXPECT_EQ(call.arguments, std::vector<rooms::Value>{7});
}

TEST(Wire, OnlyExactlyOneSoundMessageIsRead)
{
    // Tries every proper beginning, from no bytes at all to one byte short.
    for (std::size_t length = 0; length < ShowSeven.size(); ++length)
        EXPECT_FALSE(Decode<rooms::Request>(ShowSeven.substr(0, length))) << length;

    // The s suffix keeps the zero bytes inside a literal; without it the string would end at the
    // first one.
    const std::pair<const char*, std::string> faulty[] = {
        {"bytes left over", ShowSeven + "x"},
        {"unknown kind", "\x7F"},
        {"unknown target", "\x08\x01\0\0\0\0\0\x03\0\0"s},
        {"truth value of 2", "\0\x01\0\0\0\x02"s},
        {"name over its limit", "\x05\x01\x01"s + std::string(257, 'x')},
        {"cut character", "\x05\x01\0\xD0"s},
        {"overlong character", "\x05\x02\0\xC0\xAF"s},
        {"surrogate", "\x05\x03\0\xED\xA0\x80"s},
        {"beyond Unicode", "\x05\x04\0\xF4\x90\x80\x80"s}};
    for (const auto& [fault, bytes] : faulty)
        EXPECT_FALSE(Decode<rooms::Request>(bytes)) << fault;
    // One character each of one, two, three and four bytes, so that the strictness above does not
    // cost valid text.
    EXPECT_TRUE(Decode<rooms::Request>(Encode<rooms::Request>(rooms::JoinRoom{"aж€🎈"}).value()));
}

// The server packs what it has read into notices and counts on their fitting.
TEST(Wire, WhateverIsReadCanBeWrittenAgain)
{
    const rooms::RoomSettings settings{"Quiz", 4, true, false, {{"a", 1}, {"b", "text"}, {"c", true}}, {"a", "b"}};
    const std::string sound = Encode<rooms::Request>(rooms::CreateRoom{settings}).value();
    // The fixed seed makes a failing round repeatable.
    std::mt19937 random(1);
    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        std::string bytes = sound;
        for (int change = 0; change <= round % 3; ++change)
            bytes[random() % bytes.size()] = static_cast<char>(random() % (round % 2 ? 12 : 256));
        if (const auto request = Decode<rooms::Request>(bytes)) {
            ++accepted;
            ASSERT_TRUE(Encode<rooms::Request>(*request));
        }
    }
    // Without an accepted message the loop would have checked nothing.
    EXPECT_GT(accepted, 0);
}

} // namespace
} // namespace skyvale::net::protocol
