/*
 * Drives the scene tree frame by frame. Step moves the clocks on, then calls systems, components,
 * tasks and tweens in a fixed order. Removals and the scene change come last, when the frame's
 * loops over those lists are over. Calls into game code go through Guard here, so that one failure
 * does not end the frame. The mutex covers the posted steps alone; the other lists have no lock.
 */
#include "engine/core/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"

#include <QScopedValueRollback>

namespace skyvale {
namespace {

// Caps the game time of one frame, and with it the physics steps to catch up on: after a stall of
// 2 seconds the game moves on by a third of a second.
constexpr float LongestFrame = 1.f / 3;

World* current = nullptr;

} // namespace

World::World() : stage_(std::make_unique<Object>("Stage"))
{
    if (current)
        throw std::logic_error("There is a world already: destroy it before making another");
    current = this;
}

World::~World()
{
    // Comes before the pointer is reset, so that Current() still finds this world while objects
    // are torn down.
    Clear();
    current = nullptr;
}

World& World::Current()
{
    if (!current)
        throw std::logic_error("There is no world: create an Engine first");
    return *current;
}

void World::AddScene(QStringList names, std::function<void(Object&)> build)
{
    scenes_.push_back({std::move(names), std::move(build)});
}

void World::AddSystem(std::function<void()> system)
{
    systems_.push_back(std::move(system));
}

int World::SceneIndex(const QString& name) const
{
    for (int i = 0; i < std::ssize(scenes_); ++i)
        if (scenes_[i].names.contains(name))
            return i;
    throw std::logic_error("There is no scene \"" + name.toStdString() + "\": add it to the world first");
}

void World::RequestScene(int index, int afterFrames)
{
    if (index < 0 || index >= std::ssize(scenes_))
        throw std::logic_error("There is no scene " + std::to_string(index) + ": add it to the world first");
    // Replaces a request that is still waiting. Made during a frame, 0 opens the scene at the end
    // of that frame and 1 at the end of the next.
    sceneRequest_ = {index, afterFrames};
}

void World::Open(int index)
{
    if (sceneRoot_)
        sceneRoot_->Destroy();
    // Takes the old scene down now, before the new one is built, rather than at the end of a
    // frame.
    RemoveDoomed();

    const SceneEntry& scene = scenes_.at(index);
    activeScene_ = index;
    sceneRoot_ = stage_->AddChild(scene.names.front());
    Log::Info("Opening the scene ", scene.names.front());
    Build([&] { scene.build(*sceneRoot_); });
}

void World::Build(const std::function<void()>& build)
{
    {
        // The inner block restores the flag before Sync runs. It is restored as well when `build`
        // throws, and then Sync is skipped.
        const QScopedValueRollback building(building_, true);
        build();
    }
    stage_->Sync();
}

void World::Step(float seconds)
{
    ++frame_;
    time.delta = std::min(seconds, LongestFrame);
    time.game += time.delta;
    // Real time takes the whole frame, uncapped, so it runs ahead of game time after a stall.
    time.real += seconds;

    RunPosted();
    for (const auto& system : systems_)
        Guard(system);
    StartNewComponents();
    // Runs as many whole steps as fit and leaves the rest for later frames, so a frame may have
    // none or several. If FixedDelta were 0.02, a first frame of 0.05 would run two steps and
    // leave 0.01 over.
    while (time.fixed + Clock::FixedDelta <= time.game) {
        time.fixed += Clock::FixedDelta;
        CallStarted(&Component::FixedUpdate);
        ResumeTasks(Wait::For::FixedStep);
    }
    CallStarted(&Component::Update);
    ResumeTasks(Wait::For::Frame);
    AdvanceTweens();
    ResumeTasks(Wait::For::EndOfFrame);

    RemoveDoomed();
    // The request is taken out before Open runs, so a new one made while the scene is being built
    // is kept.
    if (sceneRequest_ && sceneRequest_->framesLeft-- == 0)
        Guard([this] { Open(std::exchange(sceneRequest_, {})->index); });
    ForgetFinished();
}

void World::Pause(bool paused)
{
    CallAwake([paused](Component& component) { component.OnPause(paused); });
}

void World::Quit()
{
    CallAwake([](Component& component) { component.OnQuit(); });
}

void World::Clear()
{
    // Teardown may put new objects on the stage, so this repeats until none is left.
    while (stage_->ChildCount() > 0) {
        for (Object* object : stage_->Children())
            object->Destroy();
        RemoveDoomed();
    }
    RemoveDoomed();
    ForgetFinished();
}

void World::Guard(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& failure) {
        Log::Error("A step failed: ", failure.what());
    }
}

void World::Post(std::function<void()> step)
{
    const std::scoped_lock lock(postedMutex_);
    posted_.push_back(std::move(step));
}

void World::RunPosted()
{
    // The steps run after the lock is released, so they may call Post themselves. What they add
    // waits for the next frame.
    std::vector<std::function<void()>> steps;
    {
        const std::scoped_lock lock(postedMutex_);
        steps.swap(posted_);
    }
    for (const auto& step : steps)
        Guard(step);
}

// The loops below go by index because the calls they make add to the lists they walk.

void World::StartNewComponents()
{
    // The size is read afresh each round, so a component that wakes during another's Start is
    // still started in this frame.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* component = components_[i];
        if (component->live_ && !component->started_) {
            // Set before the call, so a Start that throws is not tried again.
            component->started_ = true;
            Guard([component] { component->Start(); });
        }
    }
}

void World::CallStarted(void (Component::*callback)())
{
    Component* component = nullptr;
    const std::function<void()> call = [&] { (component->*callback)(); };
    // The count is taken once: components that wake during these calls are left out of this round.
    // `call` is made once too, and reaches each component through the captured variable.
    for (std::size_t i = 0, count = components_.size(); i < count; ++i) {
        component = components_[i];
        if (component->live_ && component->started_)
            Guard(call);
    }
}

void World::CallAwake(const std::function<void(Component&)>& call)
{
    for (std::size_t i = 0, count = components_.size(); i < count; ++i)
        if (!components_[i]->doomed_)
            Guard([&] { call(*components_[i]); });
}

void World::ResumeTasks(Wait::For phase)
{
    // Tasks added meanwhile wait for a later round. The reference stays good when the vector
    // grows, because the vector holds only pointers to the tasks.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i)
        if (Task& task = *tasks_[i]; task.IsDue(phase))
            task.Resume();
}

void World::AdvanceTweens()
{
    // Adding to a std::list leaves its iterators valid, and counting down from the old size keeps
    // new tweens out of this round.
    auto tween = tweens_.begin();
    for (std::size_t left = tweens_.size(); left > 0; --left, ++tween)
        Guard([&] { tween->Advance(time.delta); });
}

void World::RemoveDoomed()
{
    // Going may doom others.
    while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
        // The list is emptied before it is walked, so removals can add to it; the outer loop then
        // picks those up.
        for (const Ref<Component>& component : std::exchange(doomedComponents_, {}))
            if (component)
                component->Owner().Remove(*component);
        for (const Ref<Object>& object : std::exchange(doomedObjects_, {}))
            if (object)
                object->TearDown();
    }
}

// Runs after the loops of a frame, whose indices and iterators would go wrong if entries vanished
// midway.
void World::ForgetFinished()
{
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
    std::erase_if(tweens_, [](const Tween& tween) { return !tween.target_; });
}

} // namespace skyvale
