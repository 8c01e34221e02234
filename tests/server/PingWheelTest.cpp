#include "server/sockets/PingWheel.h"

#include "support/Testing.h"

#include <algorithm>
#include <deque>
#include <map>
#include <ranges>
#include <set>

namespace skyvale::server {
namespace {

using Clock = PingWheel::Clock;
using namespace std::chrono_literals;
using testing::IsEmpty;

/// What the riders of a test share: the clock, and what the turn under way has done.
struct TurnUnderWay {
    Clock::time_point now = Clock::time_point(1h);
    int pinged = 0;
    int looked = 0;
};

/// A peer that only answers pings, on the test's clock.
struct Listener final : PingWheel::Rider {
    explicit Listener(TurnUnderWay& turn) : turn(turn), spoke(turn.now) {}

    Clock::time_point SpokeAt() const override
    {
        ++turn.looked;
        return spoke;
    }
    void Ping() override
    {
        pings.push_back(turn.now);
        ++turn.pinged;
    }

    TurnUnderWay& turn;
    Clock::time_point spoke;
    std::vector<Clock::time_point> pings;
};

/// The server's loop on a clock of the test's own: a turn that leaves some due is followed by the next once the loop
/// has served the rest, here 50 µs later.
class PingWheelTest : public testing::Test {
protected:
    Listener& Connect()
    {
        Listener& listener = listeners.emplace_back(turn);
        wheel.Add(listener, now);
        return listener;
    }

    /// One turn, and says when the loop would take the next.
    Clock::time_point Turn(bool busy)
    {
        turn.pinged = turn.looked = 0;
        const std::optional<Clock::time_point> next = wheel.Turn(now, busy);
        mostInATurn = std::max(mostInATurn, turn.pinged);
        mostLooksInATurn = std::max(mostLooksInATurn, turn.looked);
        return next.value_or(now + 50us);
    }

    void RunFor(Clock::duration time, bool busy)
    {
        for (const Clock::time_point end = now + time; now < end;)
            now = std::min(Turn(busy), end);
    }

    /// How many pings went out in each `stretch` within [from, to).
    std::map<std::int64_t, int> PingsByTick(Clock::time_point from, Clock::time_point to,
                                            Clock::duration stretch = PingWheel::PingTick) const
    {
        std::map<std::int64_t, int> ticks;
        for (const Listener& listener : listeners) {
            for (const Clock::time_point ping : listener.pings) {
                if (ping >= from && ping < to)
                    ++ticks[(ping - from) / stretch];
            }
        }
        return ticks;
    }

    TurnUnderWay turn;
    Clock::time_point& now = turn.now;
    PingWheel wheel{now};
    int mostInATurn = 0;
    int mostLooksInATurn = 0;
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
        ASSERT_FALSE(listener.pings.empty());
        ASSERT_GE(listener.pings.front() - connected, PingWheel::PingAfter);
        ASSERT_EQ(std::ranges::count_if(listener.pings, [&](Clock::time_point ping) { return ping >= from; }), 1);
    }
}

TEST_F(PingWheelTest, AStormStaysSpreadAfterAStallThatMadeItLateButNotByHalfAnInterval)
{
    // Their pings are due within the first second of every interval. Each stall covers some of that second, so that
    // those due in it are pinged late, all at once, when the server goes on: that is no sign of a crowd too large for
    // it, and must not gather them.
    constexpr int Players = 8000;
    for (int player = 0; player < Players; ++player)
        Connect();
    // A second before the first of them come due, so that the first stall ends with 0.4 s of them late.
    RunFor(20s, true);
    for (const auto stall : {1400ms, 2000ms}) {
        SCOPED_TRACE(stall.count());
        now += stall;
        RunFor(10s, true);

        EXPECT_LE(mostInATurn, PingWheel::PingsPerTurn);
        const Clock::time_point from = now - PingWheel::PingAfter;
        const std::map<std::int64_t, int> ticks = PingsByTick(from, now);
        EXPECT_GE(ticks.size(), 400U);
        EXPECT_LE(std::ranges::max(ticks | std::views::values), 40);
        // The next stall begins as the first of them come due.
        RunFor(PingWheel::PingAfter - stall % PingWheel::PingAfter, true);
    }
}

TEST_F(PingWheelTest, TheFirstPingsOfAStormOfAnySizeAreSpreadEvenlyOverTheSecondAfterTheInterval)
{
    // 16 a tick for each 8,000 who come at once, so that the crowd is not left to come due together at the second's
    // end, where the server could only work through it a turn after another.
    for (const int players : {8'000, 24'000, 64'000}) {
        SCOPED_TRACE(players);
        for (Listener& listener : listeners)
            wheel.Remove(listener);
        listeners.clear();
        const Clock::time_point connected = now;
        for (int player = 0; player < players; ++player)
            Connect();
        RunFor(PingWheel::PingAfter + PingWheel::Spread + 10ms, true);

        // A turn that has worked through its tick's pings waits for the tick after the next, so that it is fair to
        // count them over a few ticks.
        constexpr int Ticks = 5;
        const int aTick = 16 * players / 8'000;
        const std::map<std::int64_t, int> stretches = PingsByTick(connected, now, Ticks * PingWheel::PingTick);
        EXPECT_GE(stretches.size(), 98U);
        EXPECT_LE(std::ranges::max(stretches | std::views::values), (Ticks + 1) * aTick);
        for (const Listener& listener : listeners) {
            ASSERT_THAT(listener.pings, testing::SizeIs(1));
            ASSERT_THAT(listener.pings.front() - connected,
                        testing::AllOf(testing::Ge(PingWheel::PingAfter),
                                       testing::Le(PingWheel::PingAfter + PingWheel::Spread + PingWheel::PingTick)));
        }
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
        ASSERT_FALSE(listener.pings.empty());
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

TEST_F(PingWheelTest, AfterAStallTheLongestWaitingArePingedFirstAndNoTurnLooksAtMoreThanItsShare)
{
    // Slower than a storm, so that each is due an interval after it came, in the order they came.
    constexpr int Players = 10'000;
    for (int player = 0; player < Players; ++player) {
        Connect();
        RunFor(200us, true);
    }
    // Longer than the wheel reaches, so that everybody is due at once when the server comes back.
    now += 20s;
    const Clock::time_point resumed = now;
    RunFor(1s, true);

    EXPECT_LE(mostInATurn, PingWheel::PingsPerTurn);
    EXPECT_LE(mostLooksInATurn, PingWheel::LooksPerTurn);
    for (std::size_t player = 0; player < listeners.size(); ++player) {
        const Listener& listener = listeners[player];
        ASSERT_THAT(listener.pings, testing::SizeIs(1)) << player;
        ASSERT_GE(listener.pings.front(), resumed);
        if (player > 0)
            ASSERT_GE(listener.pings.front(), listeners[player - 1].pings.front()) << player;
    }
}

TEST_F(PingWheelTest, APeerThatLeftIsNeverPingedAgainWhereverItWaited)
{
    // They all connect in the same tick, so that the first lines of the wheel hold several each; no request comes in,
    // so that the wheel gathers them and its first turn leaves most of them due.
    constexpr int Players = 100;
    for (int player = 0; player < Players; ++player)
        Connect();
    std::set<const Listener*> left;
    const auto leave = [&](Listener& listener) {
        wheel.Remove(listener);
        wheel.Remove(listener);
        left.insert(&listener);
    };
    // The first and a middle one of a tick's line, and the last to come.
    leave(listeners[1]);
    leave(listeners[5]);
    leave(listeners[Players - 1]);
    now += PingWheel::PingAfter + PingWheel::Spread;
    now = Turn(false);
    ASSERT_EQ(std::ranges::count_if(listeners, [](const Listener& listener) { return !listener.pings.empty(); }),
              PingWheel::PingsPerTurn);
    // One that was pinged and waits in the wheel again, and two that are due and not pinged yet.
    const auto find = [&](bool pinged) {
        return std::ranges::find_if(listeners, [&](const Listener& listener) {
            return listener.pings.empty() != pinged && !left.contains(&listener);
        });
    };
    Listener& pinged = *find(true);
    Listener& due = *find(false);
    leave(pinged);
    leave(due);
    leave(listeners[Players - 2]);
    RunFor(10s, false);

    for (const Listener& listener : listeners) {
        if (left.contains(&listener))
            EXPECT_LE(listener.pings.size(), 1U);
        else
            EXPECT_GE(listener.pings.size(), 3U);
    }
    EXPECT_THAT(pinged.pings, testing::SizeIs(1));
    EXPECT_THAT(due.pings, IsEmpty());
}

/// A crowd on a server whose every ping and every turn takes time: a ping 15 µs of the server's time all told, the
/// kernel's included, as measured with thousands of real peers, and a turn 10 µs more. When a turn leaves peers due,
/// the loop serves `otherWork` before the next, as rooms that play make it do.
struct Crowd {
    const char* name;
    int peers;
    Clock::duration connectOver;
    Clock::duration otherWork;
    Clock::duration watched;
};

constexpr Clock::duration PingTime = 15us;
constexpr Clock::duration TurnTime = 10us;

/// Keeps no more of its pings than the test asks about, so that hundreds of thousands fit.
struct QuietPeer final : PingWheel::Rider {
    explicit QuietPeer(TurnUnderWay& turn) : turn(turn), connected(turn.now) {}

    Clock::time_point SpokeAt() const override
    {
        ++turn.looked;
        return connected;
    }
    void Ping() override
    {
        if (pings++ == 0)
            firstWait = turn.now - connected;
        else
            longestGap = std::max(longestGap, turn.now - last);
        last = turn.now;
        ++turn.pinged;
        turn.now += PingTime;
    }

    TurnUnderWay& turn;
    Clock::time_point connected;
    Clock::time_point last;
    Clock::duration firstWait{};
    Clock::duration longestGap{};
    int pings = 0;
};

void PrintTo(const Crowd& crowd, std::ostream* out)
{
    *out << crowd.name;
}

double Seconds(Clock::duration time)
{
    return std::chrono::duration<double>(time).count();
}

class PingWheelCrowd : public testing::TestWithParam<Crowd> {};

TEST_P(PingWheelCrowd, NobodyWaitsMoreThanFourAndAHalfSecondsForAPing)
{
    // Twice the server's interval, so that a peer that answers is never taken for one that has gone.
    constexpr Clock::duration Longest = 4500ms;
    const Crowd& crowd = GetParam();
    TurnUnderWay turn;
    const Clock::time_point start = turn.now;
    const Clock::time_point end = start + crowd.watched;
    PingWheel wheel(start);
    std::deque<QuietPeer> peers;
    const auto comes = [&] { return start + crowd.connectOver * std::int64_t(peers.size()) / crowd.peers; };
    int mostInATurn = 0;
    int mostLooksInATurn = 0;
    while (turn.now < end) {
        for (; std::ssize(peers) < crowd.peers && comes() <= turn.now;)
            wheel.Add(peers.emplace_back(turn), turn.now);
        turn.pinged = turn.looked = 0;
        const std::optional<Clock::time_point> next = wheel.Turn(turn.now, crowd.otherWork > 0s);
        turn.now += TurnTime;
        mostInATurn = std::max(mostInATurn, turn.pinged);
        mostLooksInATurn = std::max(mostLooksInATurn, turn.looked);
        if (!next)
            turn.now += crowd.otherWork;
        else
            turn.now = std::max(turn.now, std::min(*next, std::ssize(peers) < crowd.peers ? comes() : end));
    }

    EXPECT_LE(mostInATurn, PingWheel::PingsPerTurn);
    EXPECT_LE(mostLooksInATurn, PingWheel::LooksPerTurn);
    ASSERT_EQ(std::ssize(peers), crowd.peers);
    Clock::duration longestFirst{};
    Clock::duration longestGap{};
    Clock::duration longestSinceLast{};
    for (const QuietPeer& peer : peers) {
        ASSERT_GT(peer.pings, 0) << Seconds(peer.connected - start);
        longestFirst = std::max(longestFirst, peer.firstWait);
        longestGap = std::max(longestGap, peer.longestGap);
        longestSinceLast = std::max(longestSinceLast, end - peer.last);
    }
    RecordProperty("longest_first_ms", int(longestFirst / 1ms));
    RecordProperty("longest_gap_ms", int(longestGap / 1ms));
    EXPECT_LE(Seconds(longestFirst), Seconds(Longest));
    EXPECT_LE(Seconds(longestGap), Seconds(Longest));
    EXPECT_LE(Seconds(longestSinceLast), Seconds(Longest));
}

// 200,000 every 3 s at 15 µs a ping are all that one core can do, and with the turns a little more: they are watched
// for long enough to show that the server does not fall further and further behind.
INSTANTIATE_TEST_SUITE_P(
    , PingWheelCrowd,
    testing::Values(Crowd{"FiftyThousandAtOnce", 50'000, 0s, 0s, 30s},
                    Crowd{"AHundredThousandOverThreeSecondsBesidePlayingRooms", 100'000, 3s, 450us, 30s},
                    Crowd{"AHundredThousandOverTenSecondsBesidePlayingRooms", 100'000, 10s, 450us, 30s},
                    Crowd{"TwoHundredThousandOverTwentySeconds", 200'000, 20s, 0s, 120s}),
    [](const testing::TestParamInfo<Crowd>& crowd) { return crowd.param.name; });

} // namespace
} // namespace skyvale::server
