/*
 * Tests the voice service with scripted callers that hand it encoded requests directly, with no
 * socket in between. A caller logs in while it is being constructed, and the service's answers
 * land in its `notices`, `frames` and `dropped` within the same call, so a test reads them right
 * after asking. One test instead runs a server process and a real client over a WebSocket.
 */
#include "server/services/VoiceService.h"

#include "net/WebSocketDialer.h"
#include "net/protocol/Voice.h"
#include "net/voice/VoiceClient.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"
#include "support/Waiting.h"

#include <chrono>
#include <list>

namespace skyvale::server {
namespace {

using namespace net::protocol::voice;
using namespace std::chrono_literals;
using testing::HasSubstr;

const std::string Key = "the key";
const Address Ann{"game", "ann", "example"};
const Address Ben{"game", "ben", "example"};
const Address Room{"game", "room", "example"};

// A negative `validity` gives a token that is correctly signed but already expired, which keeps
// that refusal apart from a wrong signature.
Token Signed(Grant grant, const std::string& key = Key, std::chrono::seconds validity = 90s)
{
    return MakeToken(key, std::move(grant), std::chrono::system_clock::now() + validity);
}

/// A peer that says whatever it likes.
struct Caller : Peer {
    Caller(Service& service, Address who, const Token& token) : account(std::move(who)), session(service.Open(*this))
    {
        // The login always claims `account`, whatever the token grants, so a token made out to
        // somebody else can be tried.
        Ask(Login{.person = {account, account.name}, .token = token});
    }
    Caller(Service& service, const Address& who) : Caller(service, who, Signed({who})) {}

    void Ask(const Request& request) { session->Receive(net::protocol::Encode<Request>(request).value()); }

    /// The reason for the refusal, or nothing.
    std::string Enter(Seat seat, const Address& channel, std::optional<Token> token = {}, bool audio = true)
    {
        // Emptied first, so that the notice at index 0 is the answer to this join and not to an
        // earlier request.
        notices.clear();
        Ask(Join{seat, channel, audio, true, token.value_or(Signed({account, channel}))});
        // `at` throws when the service has answered nothing, so silence can't pass for an
        // admission.
        const auto* refused = std::get_if<JoinRefused>(&notices.at(0));
        return refused ? refused->reason : "";
    }

    void Send(Message message) override { notices.push_back(net::protocol::Decode<Notice>(*message).value()); }
    void SendPerishable(Message) override { ++frames; }
    void Drop(CloseCode, std::string_view reason) override { dropped = reason; }
    void Charge(int) override {}

    Address account;
    std::vector<Notice> notices;
    int frames = 0;
    std::string dropped;
    // Declared last: the members above exist before `Open` is handed this object, and they outlive
    // the session, which may still report to them.
    std::unique_ptr<Session> session;
};

TEST(VoiceService, RefusesEveryTokenButTheRightOne)
{
    // Each token is paired with a part of the reason expected for it. The same list serves logins
    // (a grant without a channel) and joins (a grant with one).
    const auto forgeries = [](const Grant& wanted) {
        // Signed as expired a second ago, then given a later expiry without a new signature. The
        // refusal must name the signature, which shows that the expiry is covered by it.
        Token prolonged = Signed(wanted, Key, -1s);
        prolonged.expires += 1000;
        // The same trick with the grant: signed for Ben, then rewritten to the wanted one.
        Token retargeted = Signed({Ben, wanted.channel});
        retargeted.grant = wanted;
        Token bare = Signed(wanted);
        bare.signature.clear();
        return std::vector<std::pair<Token, std::string>>{
            {Signed(wanted, "another key"), "signature"},
            {prolonged, "signature"},
            {retargeted, "signature"},
            {bare, "signature"},
            {Signed(wanted, Key, -1s), "expired"},
            {Signed({Ben, wanted.channel}), "another account"},
            {Signed({Ann, Address{"game", "elsewhere", "example"}}), "or channel"},
        };
    };
    const auto service = MakeVoiceService(Key);
    // Each caller is a temporary that is gone at the end of its statement, so no attempt is in the
    // way of the next.
    for (const auto& [token, reason] : forgeries({Ann}))
        EXPECT_THAT(Caller(*service, Ann, token).dropped, HasSubstr(reason));

    Caller ann(*service, Ann);
    EXPECT_EQ(ann.dropped, "");
    // The first session for Ann is still open here, and it is the newcomer that gets dropped:
    // `ann` goes on to join below.
    EXPECT_THAT(Caller(*service, Ann).dropped, HasSubstr("already"));
    for (const auto& [token, reason] : forgeries({Ann, Room}))
        EXPECT_THAT(ann.Enter(1, Room, token), HasSubstr(reason));
    // A token good for logging in names no channel, so it opens none.
    EXPECT_THAT(ann.Enter(1, Room, Signed({Ann})), HasSubstr("or channel"));
    // The refusals above have neither ended the session nor taken seat 1.
    EXPECT_EQ(ann.Enter(1, Room), "");
}

TEST(VoiceService, TellsARealClientWhyItsLoginWasRefused)
{
    const ServerProcess server({.voiceKey = "right"});
    net::WebSocketDialer dialer;
    net::VoiceClient client(dialer);
    client.Initialize();
    // The callback runs from within `Pump`, so the client is pumped until `outcome` is filled.
    // Success has no error and is written as "Welcome", since an empty text means that no answer
    // has come yet.
    const auto logIn = [&](const QString& key, std::chrono::seconds validity) {
        QString outcome;
        net::LoginSession& login = client.GetLoginSession({"game", "ann", "example", "Ann"});
        login.BeginLogin(server.Url(), login.GetLoginToken(key, validity),
                         [&](const std::optional<QString>& error) { outcome = error.value_or("Welcome"); });
        EXPECT_TRUE(Eventually([&] {
            client.Pump();
            return !outcome.isEmpty();
        }));
        return outcome;
    };
    EXPECT_EQ(logIn("wrong", 90s), "The token's signature is wrong");
    EXPECT_EQ(logIn("right", -1s), "The token has expired");
    EXPECT_EQ(logIn("right", 90s), "Welcome");
}

TEST(VoiceService, WithoutAKeyLetsNobodyIn)
{
    const auto service = MakeVoiceService("");
    EXPECT_THAT(Caller(*service, Ann, Signed({Ann}, "")).dropped, HasSubstr("no voice key"));
}

TEST(VoiceService, SignsAsTheProtocolDocumentSays)
{
    const Token token = MakeToken("key", {{"i", "n", "d"}}, WallTime(1'000'000'000s));
    // `fromRawData` doesn't copy, so `token` has to live as long as `signature` is read.
    const auto signature = QByteArray::fromRawData(reinterpret_cast<const char*>(token.signature.data()), 32);
    EXPECT_EQ(signature.toHex().toStdString(), "3ad6b51e605dc76241e9ccd34d820135e64aa70cfb8885fa429f80e35e041b01");
}

TEST(VoiceService, ForwardsFramesAsPerishableAndOnlyAmongThoseWithAudio)
{
    const auto service = MakeVoiceService(Key);
    Caller ann(*service, Ann), ben(*service, Ben), reader(*service, {"game", "reader", "example"});
    Caller outsider(*service, {"game", "outsider", "example"});
    // Seats are numbered by each caller for itself: Ann and the reader both use 1 for the room,
    // while Ben uses 7.
    ann.Enter(1, Room);
    ben.Enter(7, Room);
    reader.Enter(1, Room, {}, false);

    // All three speak from seat 1, but only Ann's frame goes anywhere. The reader joined without
    // audio and the outsider has no seat, so Ben counts 1 frame rather than 3, and Ann doesn't
    // hear herself.
    for (Caller* each : {&ann, &reader, &outsider})
        each->Ask(Speak{1, {1, {0xF8}}});
    EXPECT_EQ(std::tuple(ann.frames, ben.frames, reader.frames, outsider.frames), std::tuple(0, 1, 0, 0));
}

TEST(VoiceService, BoundsSeatsAndMembers)
{
    const auto service = MakeVoiceService(Key);
    Caller ann(*service, Ann);
    ann.Enter(0, Room);
    EXPECT_EQ(ann.Enter(1, Room), "Joined already");
    // Any address can name a channel. Here the seat is the one taken, while the line before tries
    // a free seat for a channel already joined.
    EXPECT_EQ(ann.Enter(0, Ben), "Joined already");
    // Seat 0 is in use, so 1 to `MaxSeats` - 1 are the ones left. If the limit were 4, seats 1, 2
    // and 3 would be granted and 4 refused.
    for (Seat seat = 1; seat <= MaxSeats; ++seat)
        EXPECT_EQ(ann.Enter(seat, {"game", std::to_string(seat), "example"}).empty(), seat < MaxSeats);

    // A list, because the service holds on to each caller's address and a vector would move its
    // elements as it grows.
    std::list<Caller> crowd;
    // Ann is a member already, so `MaxMembers` - 1 more fit and the last of the crowd is refused.
    for (std::size_t i = 1; i <= MaxMembers; ++i) {
        Caller& caller = crowd.emplace_back(*service, Address{"game", std::to_string(i), "example"});
        EXPECT_EQ(caller.Enter(1, Room).empty(), i < MaxMembers);
    }
}

} // namespace
} // namespace skyvale::server
