#pragma once

#include "engine/core/Component.h"

#include <optional>

namespace skyvale {

/// One running sequence, with the chain of sequences it is awaiting, as the world schedules it.
struct Task {
    /// Stopping a component's sequences spares its delayed calls, and the other way round.
    enum class Kind { Sequence, Call };

    /// Runs `sequence` up to its first wait.
    static SequenceHandle Start(Component& owner, Sequence sequence, Kind kind, const QString& name);
    static void StopIf(const Component& owner, const std::function<bool(const Task&)>& matches);

    void Park(Wait next);
    bool IsDue(Wait::For phase) const;
    void Resume();
    void Stop();

    Component* owner = nullptr;
    Kind kind = Kind::Sequence;
    QString name;

    std::optional<Sequence> root;
    /// The innermost sequence of the chain.
    Sequence::Handle current;
    bool running = false;
    bool parked = false;
    bool ended = false;

    Wait wait;
    double wakeAt = 0;
    long long parkedInFrame = 0;
};

} // namespace skyvale
