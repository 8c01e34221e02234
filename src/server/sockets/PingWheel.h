#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace skyvale::server {

/// When each open peer is next looked at, to see whether it has been quiet long enough to be pinged. Every peer waits
/// in a ring of ticks, in the line of its own next time, so that a sign of life costs nothing and a quiet server wakes
/// only when somebody is due. Those whose time has come wait in one more line, the longest-waiting at its head. Each
/// peer keeps a phase of its own: the next ping follows the last one's due time, not the moment it was written or
/// answered, and the first ones after a crowd connects at once are laid out over a second in the order they came. So
/// players who all reconnected at once after a restart do not stay in step, and no turn of the server's loop writes
/// more than a few dozen pings. It knows no sockets and is given the time, so that a test can run it on a clock of its
/// own.
class PingWheel {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr std::chrono::milliseconds PingAfter{3000};
    /// The first ping after a peer connects or speaks comes this much later at most, when thousands connected at once.
    /// However many come, they are spread over the whole of it.
    static constexpr std::chrono::milliseconds Spread{1000};
    /// A second ping in a row that goes out later than this after its time gives the peer a new phase from the moment
    /// it went out, so that a crowd larger than the server can ping every interval is pinged a little less often, not
    /// later and later. Once is what a stall does, and keeps the phase.
    static constexpr std::chrono::milliseconds MostLate{250};
    /// How finely the times of quiet peers' pings are told apart while messages flow. One timer serves them all, and it
    /// wakes at most once a tick, however many are due.
    static constexpr std::chrono::milliseconds PingTick{2};
    /// The same while no request comes in, when the pings of a tenth of a second cost less together than apart. They
    /// still go out a turn at a time, so a request that arrives meanwhile waits behind one turn at most.
    static constexpr std::chrono::milliseconds QuietPingTick{100};
    /// A ping costs a few microseconds of writing, so that a turn stays well under a millisecond.
    static constexpr int PingsPerTurn = 32;
    /// A look that only finds a peer heard from costs tens of nanoseconds; these bound a turn of a busy server.
    static constexpr int LooksPerTurn = 1024;

private:
    /// A place in a ring of riders: a rider's own, or the one that heads a line.
    struct Link {
        Link* before = nullptr;
        Link* after = nullptr;
    };

public:
    /// A peer as the wheel sees it.
    class Rider : Link {
    public:
        /// The last sign of life of its own. An answer to our ping is none: counting it would let the moment that a
        /// turn wrote the pings become the phase of all that it pinged.
        virtual Clock::time_point SpokeAt() const = 0;
        virtual void Ping() = 0;

    protected:
        ~Rider() = default;

    private:
        friend class PingWheel;
        Clock::time_point due_;
        Clock::duration lag_{};
        /// Whether its last ping went out more than `MostLate` after its time.
        bool late_ = false;
    };

    explicit PingWheel(Clock::time_point start);
    /// Its riders point at its lines.
    PingWheel(const PingWheel&) = delete;
    PingWheel& operator=(const PingWheel&) = delete;

    /// Takes a peer that has just connected.
    void Add(Rider& rider, Clock::time_point now);
    /// Once it is going or gone. A rider that was never added, or already removed, is ignored.
    void Remove(Rider& rider);
    /// Pings those who have been quiet for `PingAfter`, longest-waiting first, at most `PingsPerTurn` of them and after
    /// no more than `LooksPerTurn` looks, however long ago the last turn was. Says when to look again, or
    /// nothing when more are due already: then call again as soon as the loop has served whatever else waits. `busy`
    /// says whether requests came in since the last look.
    std::optional<Clock::time_point> Turn(Clock::time_point now, bool busy);

private:
    /// Rounded up, so that nobody is looked at before its time.
    std::int64_t TickOf(Clock::time_point when) const;
    void Place(Rider& rider, Clock::time_point due);
    static void Append(Link& line, Link& link);
    static void Unlink(Link& link);
    /// Puts the whole of one line at the end of another without touching the riders in between, so that moving the
    /// riders of a tick costs the same however many there are.
    static void Splice(Link& line, Link& from);
    /// True when it pinged.
    bool LookAt(Rider& rider, Clock::time_point now);

    Clock::time_point start_;
    /// The first ping of the peer that connected last.
    Clock::time_point lastFirst_;
    /// The lines of the ticks to come, and last those whose time has come and who have not been looked at yet, in the
    /// order their ticks came.
    std::vector<Link> wheel_;
    /// The first tick, counted from `start_`, that is still to come.
    std::int64_t next_ = 0;
};

} // namespace skyvale::server
