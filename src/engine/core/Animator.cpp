/*
 * Moves an object through timed states. `Update` adds up the time, poses the object and, at the
 * end of a state, enters the next or holds. Enabling and triggers also go through `Enter`, which
 * restarts the time and poses at once.
 */
#include "engine/core/Animator.h"

#include "engine/core/Clock.h"

namespace skyvale {

void Animator::SetTrigger(const QString& trigger)
{
    // A known trigger that leads to a missing state throws in `Enter`.
    if (const auto found = triggers.find(trigger); found != triggers.end() && IsActiveAndEnabled())
        Enter(found->second);
}

QString Animator::StateName() const
{
    return current_ < states.size() ? states[current_].name : QString();
}

void Animator::OnEnable()
{
    if (!states.empty())
        Enter(states.front().name);
}

void Animator::Update()
{
    if (holding_ || current_ >= states.size())
        return;
    elapsed_ += Clock::Delta();
    Pose();

    const State& state = states[current_];
    // Time left over is dropped: at 0.2 a frame, a state of 0.5 ends at 0.6 and the next starts
    // from 0.
    if (elapsed_ < state.seconds)
        return;
    if (state.next.isEmpty())
        holding_ = true;
    else
        Enter(state.next);
}

void Animator::Enter(const QString& name)
{
    const auto found = std::ranges::find(states, name, &State::name);
    if (found == states.end())
        throw std::logic_error("The animator has no state \"" + name.toStdString() + "\": add it to its states");
    current_ = std::size_t(found - states.begin());
    elapsed_ = 0;
    holding_ = false;
    Pose();
}

void Animator::Pose()
{
    if (const State& state = states[current_]; state.pose)
        state.pose(Owner(), state.seconds > 0 ? std::min(elapsed_ / state.seconds, 1.f) : 1);
}

} // namespace skyvale
