/*
 * Reads the time kept by the current world, so there must be one.
 */
#include "engine/core/Clock.h"

#include "engine/core/World.h"

namespace skyvale::Clock {

float Delta()
{
    return World::Current().time.delta;
}

double Time()
{
    return World::Current().time.game;
}

double RealTime()
{
    return World::Current().time.real;
}

double FixedTime()
{
    return World::Current().time.fixed;
}

QDateTime Now()
{
    const std::optional<QDateTime>& epoch = World::Current().time.epoch;
    return epoch ? epoch->addMSecs(qRound64(RealTime() * 1000)) : QDateTime::currentDateTime();
}

void SetNow(const QDateTime& now)
{
    // The epoch is the moment at which real time was 0: setting 12:00:00 at 90 seconds stores
    // 11:58:30.
    World::Current().time.epoch = now.addMSecs(-qRound64(RealTime() * 1000));
}

} // namespace skyvale::Clock
