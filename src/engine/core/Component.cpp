/*
 * Takes a component through its life and runs its waits as tasks. `Sync` compares the state it
 * should be in with the one it was last told of and makes the calls that are due. `Destroy` marks
 * and queues it; `TearDown` and `Release` finish the removal.
 */
#include "engine/core/Component.h"

#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace skyvale {
namespace {

// `call` is taken by value, so the coroutine's own frame keeps it alive during the wait.
Sequence Once(float seconds, std::function<void()> call)
{
    co_await Seconds(seconds);
    call();
}

Sequence Repeatedly(float firstAfter, float period, std::function<void()> call)
{
    co_await Seconds(firstAfter);
    for (;;) {
        World::Guard(call);
        co_await Seconds(period);
    }
}

} // namespace

void Component::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Sync();
}

void Component::Destroy()
{
    // A second call ends here, so the component is queued only once.
    if (std::exchange(doomed_, true))
        return;
    World::Current().doomedComponents_.emplace_back(this);
    Task::StopIf(*this, [](const Task&) { return true; });
    Sync();
}

SequenceHandle Component::Run(Sequence sequence, const QString& name)
{
    return Task::Start(*this, std::move(sequence), Task::Kind::Sequence, name);
}

void Component::StopSequence(const QString& name)
{
    Task::StopIf(*this, [&](const Task& task) { return task.kind == Task::Kind::Sequence && task.name == name; });
}

void Component::StopAllSequences()
{
    Task::StopIf(*this, [](const Task& task) { return task.kind == Task::Kind::Sequence; });
}

void Component::CallAfter(const QString& name, float seconds, std::function<void()> call)
{
    Task::Start(*this, Once(seconds, std::move(call)), Task::Kind::Call, name);
}

void Component::CallEvery(const QString& name, float firstAfter, float period, std::function<void()> call)
{
    Task::Start(*this, Repeatedly(firstAfter, period, std::move(call)), Task::Kind::Call, name);
}

void Component::CancelCalls(const QString& name)
{
    Task::StopIf(*this, [&](const Task& task) { return task.kind == Task::Kind::Call && task.name == name; });
}

void Component::Sync()
{
    World& world = World::Current();
    if (world.building_)
        return;

    if (!awake_ && !doomed_ && owner_->IsActiveInHierarchy()) {
        // Set before the call, so a `Sync` from within `Awake` does not repeat it.
        awake_ = true;
        world.components_.push_back(this);
        World::Guard([this] { Awake(); });
    }
    // Worked out after `Awake`, which may have disabled or destroyed the component.
    const bool live = enabled_ && !doomed_ && owner_->IsActiveInHierarchy();
    if (std::exchange(live_, live) != live)
        World::Guard([this, live] { live ? OnEnable() : OnDisable(); });
}

void Component::TearDown()
{
    doomed_ = true;
    Sync();
    // A component that never woke gets no `OnDestroy`.
    if (std::exchange(awake_, false)) {
        World::Guard([this] { OnDestroy(); });
        std::erase(World::Current().components_, this);
    }
}

void Component::Release()
{
    // Catches tasks started since `Destroy`, for instance in `OnDisable` or `OnDestroy`.
    Task::StopIf(*this, [](const Task&) { return true; });
    Forget();
}

} // namespace skyvale
