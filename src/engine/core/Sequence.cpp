/*
 * Runs coroutines as tasks that the world resumes. Start takes over the outermost sequence and
 * resumes it up to its first wait; Park records that wait, and IsDue tells in a later phase
 * whether it is over. Awaiting another sequence makes that one current, and when it is done its
 * outer one continues. Destroying the root frees the whole chain, as the awaited sequences live in
 * the frames of those awaiting them.
 */
#include "engine/core/Sequence.h"

#include "engine/core/Task.h"
#include "engine/core/World.h"

namespace skyvale {
namespace {

/// Sixty frames of a sixtieth add up to a hair under a second, and that must not cost a frame.
constexpr double TimeSlack = 1e-4;

} // namespace

Sequence::~Sequence()
{
    if (handle_)
        handle_.destroy();
}

void Sequence::Pause::await_suspend(Handle waiting)
{
    waiting.promise().task->Park(std::move(wait));
}

void Sequence::Call::await_suspend(Handle outer) const
{
    inner.promise().outer = outer;
    inner.promise().task = outer.promise().task;
    // The task is not parked, so the loop in Resume goes on with the inner sequence straight away.
    inner.promise().task->current = inner;
}

void Sequence::Call::await_resume() const
{
    // This runs as the outer sequence resumes, so the inner one's failure surfaces at its
    // co_await.
    if (inner.promise().failure)
        std::rethrow_exception(inner.promise().failure);
}

bool SequenceHandle::IsRunning() const
{
    const auto task = task_.lock();
    return task && !task->ended;
}

void SequenceHandle::Stop() const
{
    if (const auto task = task_.lock())
        task->Stop();
}

SequenceHandle Task::Start(Component& owner, Sequence sequence, Kind kind, const QString& name)
{
    const auto task = std::make_shared<Task>(Task{.owner = &owner, .kind = kind, .name = name});
    task->current = sequence.handle_;
    task->current.promise().task = task.get();
    task->root.emplace(std::move(sequence));
    // The task is listed before it first runs, so StopIf can find it even during that run.
    World::Current().tasks_.push_back(task);
    task->Resume();
    return SequenceHandle(task);
}

void Task::StopIf(const Component& owner, const std::function<bool(const Task&)>& matches)
{
    // By index: what a stopped sequence held may start others as it is destroyed.
    const auto& tasks = World::Current().tasks_;
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (Task& task = *tasks[i]; task.owner == &owner && !task.ended && matches(task))
            task.Stop();
}

void Task::Park(Wait next)
{
    const World& world = World::Current();
    wait = std::move(next);
    // A wait of 1 second begun at 10 is due from 9.9999 + 1 = 10.9999.
    wakeAt = (wait.what == Wait::For::RealSeconds ? world.time.real : world.time.game) + wait.seconds - TimeSlack;
    parkedInFrame = world.frame_;
    parked = true;
}

bool Task::IsDue(Wait::For phase) const
{
    if (ended || running)
        return false;
    if (wait.what == Wait::For::FixedStep || wait.what == Wait::For::EndOfFrame)
        return wait.what == phase;

    const World& world = World::Current();
    // A wait begun in this frame is not due until a later one, even with zero seconds.
    if (phase != Wait::For::Frame || parkedInFrame == world.frame_)
        return false;
    const double now = wait.what == Wait::For::RealSeconds ? world.time.real : world.time.game;
    return now >= wakeAt && (!wait.until || wait.until());
}

void Task::Resume()
{
    // Awaited sequences are entered and left in this loop, so the stack stays flat however many follow each other.
    running = true;
    parked = false;
    while (!parked) {
        const Sequence::Handle resumed = current;
        resumed.resume();
        if (!resumed.done())
            continue;
        // No outer sequence means that the root itself has finished; its failure goes to the
        // world's guard instead of an awaiting sequence.
        if (!resumed.promise().outer) {
            if (const std::exception_ptr failure = resumed.promise().failure)
                World::Guard([&failure] { std::rethrow_exception(failure); });
            ended = true;
            break;
        }
        current = resumed.promise().outer;
    }
    running = false;
    if (ended)
        root.reset();
}

void Task::Stop()
{
    ended = true;
    // A running coroutine must not be destroyed. One that stops itself runs on to its next wait,
    // and Resume then frees it.
    if (!running)
        root.reset();
}

} // namespace skyvale
