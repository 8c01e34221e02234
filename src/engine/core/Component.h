#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <QString>

namespace skyvale {

class Object;
class UiComponent;

/// A behaviour on a scene object. The world calls it at the moments below, and it can wait by running sequences.
///
/// Nothing is called while its scene is still being built or before its object is first active, so `Awake` finds
/// the fields that the builder set. Its sequences, delayed calls, watches and subscriptions last until it is
/// destroyed, whether or not it is shown.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component& other) : Tracked(other), copy_(other.copy_), enabled_(other.enabled_) {}

    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return live_; }

    /// Disables the component now and removes it at the end of the frame.
    void Destroy();

    /// Runs `sequence` up to its first wait, and from then on as part of the frame.
    SequenceHandle Run(Sequence sequence, const QString& name = {});
    void StopSequence(const QString& name);
    /// Stops what `Run` started. A sequence that stops itself goes on to its next wait and ends there.
    void StopAllSequences();

    /// `CallAfter("startEffect", 1, [this] { startEffect(); })`; the name is what `CancelCalls` goes by.
    void CallAfter(const QString& name, float seconds, std::function<void()> call);
    void CallEvery(const QString& name, float firstAfter, float period, std::function<void()> call);
    void CancelCalls(const QString& name);

    /// Reads a value once a frame and reports its changes. The value it has now counts as one.
    template <class Read, class OnChange>
    void Watch(Read read, OnChange onChange)
    {
        auto check = [read, onChange, last = read()](bool isFirst = false) mutable {
            if (auto value = read(); isFirst || value != last) {
                last = value;
                onChange(value);
            }
        };
        check(true);
        CallEvery("Watch", 0, 0, check);
    }

    virtual UiComponent* AsUi() { return nullptr; }

protected:
    /// Once, when its object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of its first frame.
    virtual void Start() {}
    /// At every physics step: see `Clock::FixedDelta`.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background, or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// For managers of which a scene has one: registers this one, or destroys it when `instance` is taken.
    template <class Self>
    bool BecomeInstance(Ref<Self>& instance)
    {
        if (instance) {
            Destroy();
            return false;
        }
        instance = static_cast<Self*>(this);
        return true;
    }

private:
    friend class Object;
    friend class World;

    /// Brings the component in line with its own and its object's state, making the calls that this takes.
    void Sync();
    /// Removal has two stages, so that components which go together can still reach each other in `OnDestroy`.
    void TearDown();
    void Release();

    Object* owner_ = nullptr;
    std::unique_ptr<Component> (*copy_)(const Component&) = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
    bool started_ = false;
    bool doomed_ = false;
};

} // namespace skyvale
