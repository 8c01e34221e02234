#pragma once

#include <QDateTime>

/// The game's time. It moves only when the world steps, so tests play minutes in milliseconds.
namespace skyvale::Clock {

inline constexpr float FixedDelta = 0.02f;

/// The length of this frame in seconds. A stall counts as a third of a second at most.
float Delta();
/// Seconds since the game started.
double Time();
/// Like `Time`, with stalls counted in full.
double RealTime();
/// The time of the last physics step.
double FixedTime();

/// The local date and time.
QDateTime Now();
/// Makes `Now` read `now` at this moment and follow the game's time from here on.
void SetNow(const QDateTime& now);

} // namespace skyvale::Clock
