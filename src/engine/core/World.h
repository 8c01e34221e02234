#pragma once

#include "engine/core/Object.h"
#include "engine/core/Tween.h"

#include <QDateTime>
#include <QStringList>

#include <list>
#include <mutex>
#include <optional>

namespace skyvale {

/// The scene tree and the frame loop that drives it. There is one at a time; game code reaches it through `Clock`,
/// `Scenes` and its own components.
///
/// A frame runs: systems (input, network), first frames, physics steps, updates, sequences, tweens, end-of-frame
/// waits, removals and the scene change. Whatever one of these steps throws is logged and ends that step alone.
class World {
public:
    struct Time {
        float delta = 0;
        double game = 0;
        double real = 0;
        double fixed = 0;
        /// The date at real time zero, when it is not the system's.
        std::optional<QDateTime> epoch;
    };

    World();
    World(const World&) = delete;
    ~World();

    static World& Current();

    /// Scenes are numbered in the order they are added. The first name is the scene's own, the others lead to it too.
    void AddScene(QStringList names, std::function<void(Object& root)> build);
    /// `system` is called at the start of every frame.
    void AddSystem(std::function<void()> system);

    /// Replaces the scene at once. Only for use between frames; `Scenes::Load` is safe anywhere.
    void Open(int index);
    /// Runs `build` and only then wakes what it made, as loading a scene does.
    void Build(const std::function<void()>& build);

    void Step(float seconds);
    void Pause(bool paused);
    /// Tells every component that the application is about to end.
    void Quit();
    /// Destroys every object, kept ones included.
    void Clear();

    /// Runs `step` and logs what it throws.
    static void Guard(const std::function<void()>& step);

    int SceneIndex(const QString& name) const;
    int ActiveSceneIndex() const { return activeScene_; }
    void RequestScene(int index, int afterFrames);
    Object& Stage() { return *stage_; }
    Object& SceneRoot() { return *sceneRoot_; }
    void Post(std::function<void()> step);

    Time time;

private:
    friend class Component;
    friend class Object;
    friend class Tween;
    friend struct Task;

    struct SceneEntry {
        QStringList names;
        std::function<void(Object&)> build;
    };
    struct SceneRequest {
        int index;
        int framesLeft;
    };

    void RunPosted();
    void StartNewComponents();
    void CallStarted(void (Component::*callback)());
    void CallAwake(const std::function<void(Component&)>& call);
    void ResumeTasks(Wait::For phase);
    void AdvanceTweens();
    void RemoveDoomed();
    void ForgetFinished();

    std::unique_ptr<Object> stage_;
    Ref<Object> sceneRoot_;
    std::vector<SceneEntry> scenes_;
    int activeScene_ = -1;
    std::optional<SceneRequest> sceneRequest_;
    bool building_ = false;
    long long frame_ = 0;

    std::vector<std::function<void()>> systems_;
    /// Every component that has woken, in that order.
    std::vector<Component*> components_;
    std::vector<std::shared_ptr<Task>> tasks_;
    std::list<Tween> tweens_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Ref<Object>> doomedObjects_;

    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
};

} // namespace skyvale
