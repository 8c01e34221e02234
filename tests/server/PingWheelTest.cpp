#include "server/sockets/PingWheel.h"

#include "support/Testing.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>

namespace skyvale::server {
namespace {

using Clock = PingWheel::Clock;
using namespace std::chrono_literals;

/// A peer that only answers pings, on the test's clock.
struct Listener final : PingWheel::Rider {
    Listener(const Clock::time_point& clock, int& pingedThisTurn)
        : clock(clock), pingedThisTurn(pingedThisTurn), spoke(clock)
    {}

    Clock::time_point SpokeAt() const override { return spoke; }
    void Ping() override
    {
        pings.push_back(clock);
        ++pingedThisTurn;
    }

    const Clock::time_point& clock;
    int& pingedThisTurn;
    Clock::time_point spoke;
    std::vector<Clock::time_point> pings;
};

/// The server's loop on a clock of the test's own: a turn that leaves some due is followed by the next once the loop
/// has served the rest, here 50 µs later.
class PingWheelTest : public testing::Test {
protected:
    Listener& Connect()
    {
        Listener& listener = listeners.emplace_back(now, pingedThisTurn);
        wheel.Add(listener, now);
        return listener;
    }

    void RunFor(Clock::duration time, bool busy)
    {
        for (const Clock::time_point end = now + time; now < end;) {
            pingedThisTurn = 0;
            const std::optional<Clock::time_point> next = wheel.Turn(now, busy);
            mostInATurn = std::max(mostInATurn, pingedThisTurn);
            now = next ? std::min(*next, end) : now + 50us;
        }
    }

    /// How many pings went out in each stretch of `PingTick` within [from, to).
    std::map<std::int64_t, int> PingsByTick(Clock::time_point from, Clock::time_point to) const
    {
        std::map<std::int64_t, int> ticks;
        for (const Listener& listener : listeners) {
            for (const Clock::time_point ping : listener.pings) {
                if (ping >= from && ping < to)
                    ++ticks[(ping - from) / PingWheel::PingTick];
            }
        }
        return ticks;
    }

    Clock::time_point now = Clock::time_point(1h);
    PingWheel wheel{now};
    int pingedThisTurn = 0;
    int mostInATurn = 0;
    std::deque<Listener> listeners;
};

TEST_F(PingWheelTest, PlayersWhoAllReconnectAtOnceArePingedAFewDozenATurnAndDrawApart)
{
    // A server that has just restarted: its players' games are all back within the same tick. No request comes in at
    // first, so it gathers pings; then a room starts to play.
    constexpr int Players = 8000;
    const Clock::time_point connected = now;
    for (int player = 0; player < Players; ++player)
        Connect();
    RunFor(9s, false);
    RunFor(6s, true);

    EXPECT_LE(mostInATurn, PingWheel::PingsPerTurn);
    // One interval, once the room plays. Thousands in one tick would hold up its messages for milliseconds; a few
    // dozen take a tenth of one.
    const Clock::time_point from = now - PingWheel::PingAfter;
    const std::map<std::int64_t, int> ticks = PingsByTick(from, now);
    EXPECT_GE(ticks.size(), 400);
    EXPECT_LE(std::ranges::max(ticks | std::views::values), 40);
    for (const Listener& listener : listeners) {
        ASSERT_GE(listener.pings.front() - connected, PingWheel::PingAfter);
        ASSERT_EQ(std::ranges::count_if(listener.pings, [&](Clock::time_point ping) { return ping >= from; }), 1);
    }
}

TEST_F(PingWheelTest, PlayersWhoConnectOneAfterAnotherArePingedInTheOrderTheyCameAndNoLater)
{
    // A tick's pings then go to peers that connected together, whose sockets lie together in memory. Scattered over
    // a second of lag, the same pings cost the server more.
    constexpr int Players = 300;
    for (int player = 0; player < Players; ++player) {
        Connect();
        RunFor(1ms, true);
    }
    RunFor(4s, true);

    for (std::size_t player = 0; player < listeners.size(); ++player) {
        const Listener& listener = listeners[player];
        ASSERT_FALSE(listener.pings.empty());
        EXPECT_THAT(listener.pings.front() - listener.spoke,
                    testing::AllOf(testing::Ge(PingWheel::PingAfter),
                                   testing::Le(PingWheel::PingAfter + 2 * PingWheel::PingTick)));
        if (player > 0)
            EXPECT_GE(listener.pings.front(), listeners[player - 1].pings.front());
    }
}

TEST_F(PingWheelTest, AQuietPeerIsPingedEveryIntervalAcrossTheWheelsWrapsAndAfterTheServerWasStopped)
{
    constexpr int Players = 7;
    for (int player = 0; player < Players; ++player) {
        Connect();
        RunFor(370ms, player % 2 == 0);
    }
    // Several turns of the wheel, gathering and not.
    RunFor(10s, false);
    RunFor(10s, true);
    const Clock::time_point stopped = now;
    now += 10s;
    const Clock::time_point resumed = now;
    RunFor(15s, true);

    for (const Listener& listener : listeners) {
        // These never speak after connecting.
        EXPECT_THAT(listener.pings.front() - listener.spoke,
                    testing::AllOf(testing::Ge(PingWheel::PingAfter), testing::Le(4.5s)));
        for (std::size_t ping = 1; ping < listener.pings.size(); ++ping) {
            const Clock::time_point before = listener.pings[ping - 1];
            const Clock::time_point after = listener.pings[ping];
            if (before < stopped && after >= resumed) {
                EXPECT_LE(after - resumed, PingWheel::PingTick);
                continue;
            }
            EXPECT_THAT(after - before, testing::AllOf(testing::Ge(1.5s), testing::Le(4.5s)));
        }
        EXPECT_GE(listener.pings.back(), now - 4.5s);
    }
}

TEST_F(PingWheelTest, APeerIsPingedOnlyOnceItHasBeenQuietForAnIntervalAndNeverOnceItLeft)
{
    Listener& talker = Connect();
    Listener& leaver = Connect();
    RunFor(1s, true);
    wheel.Remove(leaver);
    wheel.Remove(leaver);
    for (int second = 0; second < 10; ++second) {
        talker.spoke = now;
        RunFor(1s, true);
    }
    EXPECT_TRUE(talker.pings.empty());
    const Clock::time_point fellQuiet = talker.spoke;
    RunFor(5s, true);
    ASSERT_FALSE(talker.pings.empty());
    EXPECT_THAT(talker.pings.front() - fellQuiet, testing::AllOf(testing::Ge(PingWheel::PingAfter), testing::Le(4.5s)));
    EXPECT_TRUE(leaver.pings.empty());
}

} // namespace
} // namespace skyvale::server
