#include "server/sockets/PingWheel.h"

#include <algorithm>
#include <utility>

namespace skyvale::server {
namespace {

using Clock = PingWheel::Clock;

/// The wheel reaches as far as the latest time that anybody can be due, and a little more.
constexpr std::int64_t WheelTicks = (PingWheel::PingAfter + PingWheel::PingAfter / 2) / PingWheel::PingTick + 2;

/// The first pings of peers that connect faster than this are put off one after another, so that a storm of
/// reconnects comes back as a steady run of a few a tick over the following second, in the order they came: 16 a tick
/// for each 8,000.
constexpr Clock::duration FirstPingGap = Clock::duration(PingWheel::PingTick) / 16;

} // namespace

PingWheel::PingWheel(Clock::time_point start) : start_(start), lastFirst_(start), wheel_(WheelTicks + 1)
{
    for (Link& line : wheel_)
        line.before = line.after = &line;
}

std::int64_t PingWheel::TickOf(Clock::time_point when) const
{
    return (when - start_ + PingTick - Clock::duration(1)) / PingTick;
}

void PingWheel::Append(Link& line, Link& link)
{
    link.before = line.before;
    link.after = &line;
    line.before->after = &link;
    line.before = &link;
}

void PingWheel::Unlink(Link& link)
{
    link.before->after = link.after;
    link.after->before = link.before;
    link.before = link.after = nullptr;
}

void PingWheel::Splice(Link& line, Link& from)
{
    if (from.after == &from)
        return;
    from.after->before = line.before;
    line.before->after = from.after;
    from.before->after = &line;
    line.before = from.before;
    from.before = from.after = &from;
}

void PingWheel::Place(Rider& rider, Clock::time_point due)
{
    const std::int64_t tick = std::clamp(TickOf(due), next_, next_ + WheelTicks - 1);
    rider.due_ = due;
    Append(wheel_[std::size_t(tick % WheelTicks)], rider);
}

void PingWheel::Add(Rider& rider, Clock::time_point now)
{
    // Peers that connected together are pinged together, as long as they are few enough a tick: their sockets lie
    // together in memory, so that a turn's pings find more of what they need cached. Scattered by a lag of each their
    // own, the same pings cost the kernel several per cent more. Once a storm has filled the second, the next peers
    // start again from its front, so that a storm of any size is laid evenly over it, another few a tick for each
    // second's worth, instead of the rest all waiting the whole second and coming due together at its end.
    const Clock::time_point soonest = now + PingAfter;
    Clock::time_point due = std::max(lastFirst_ + FirstPingGap, soonest);
    if (due >= soonest + Spread)
        due = soonest + (due - soonest) % Spread;
    lastFirst_ = due;
    rider.lag_ = due - soonest;
    Place(rider, due);
}

void PingWheel::Remove(Rider& rider)
{
    if (rider.after)
        Unlink(rider);
}

bool PingWheel::LookAt(Rider& rider, Clock::time_point now)
{
    // Between turns, the wheel reaches only so far ahead of the last one.
    if (rider.due_ > now) {
        Place(rider, rider.due_);
        return false;
    }
    // Somebody who spoke meanwhile waits until it has been quiet for long enough, and its lag keeps those who all
    // spoke at once, as players do right after connecting, apart.
    if (const Clock::time_point spoke = rider.SpokeAt(); spoke + PingAfter > now) {
        Place(rider, spoke + PingAfter + rider.lag_);
        return false;
    }
    rider.Ping();
    // From its own time, not from now, so that a turn that came late does not gather those it pinged. After a stall
    // it keeps its phase too, and is not pinged again within half an interval. But a peer whose pings are late time
    // after time is one of more than the server can ping in an interval, where keeping the phase would leave it further
    // behind with each one: its next interval then counts from now.
    Clock::time_point due = rider.due_ + PingAfter;
    const bool late = now - rider.due_ > MostLate;
    if (const Clock::time_point soonest = now + PingAfter / 2; due < soonest)
        due += (soonest - due + PingAfter - Clock::duration(1)) / PingAfter * PingAfter;
    else if (late && rider.late_)
        due = std::max(due, now + PingAfter - MostLate);
    rider.late_ = late;
    Place(rider, due);
    return true;
}

std::optional<Clock::time_point> PingWheel::Turn(Clock::time_point now, bool busy)
{
    // Whoever is due waits apart from the wheel, which then starts at the next tick to come. So whoever is looked at
    // goes into a line of its own next time, however long the server stood still, and never back into a line that is
    // being looked at. The lines of the ticks that came are put behind those who still wait from earlier turns, whole,
    // so that a turn after a stall costs no more than one look at each tick.
    const std::int64_t due = (now - start_) / PingTick;
    Link& overdue = wheel_[WheelTicks];
    for (const std::int64_t last = std::min(due, next_ + WheelTicks - 1); next_ <= last; ++next_)
        Splice(overdue, wheel_[std::size_t(next_ % WheelTicks)]);
    next_ = std::max(next_, due + 1);
    for (int pinged = 0, looked = 0; overdue.after != &overdue;) {
        if (pinged == PingsPerTurn || looked == LooksPerTurn)
            return std::nullopt;
        Rider& rider = static_cast<Rider&>(*overdue.after);
        Unlink(rider);
        ++looked;
        pinged += LookAt(rider, now);
    }
    const Clock::time_point soonest = now + (busy ? PingTick : QuietPingTick);
    for (std::int64_t tick = next_; tick < next_ + WheelTicks; ++tick) {
        if (const Link& line = wheel_[std::size_t(tick % WheelTicks)]; line.after != &line)
            return std::max(start_ + tick * PingTick, soonest);
    }
    // Nobody who comes later is due sooner than a whole interval from now.
    return now + PingAfter;
}

} // namespace skyvale::server
