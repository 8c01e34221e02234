#pragma once

#include "engine/core/Object.h"

#include <map>

namespace skyvale {

/// Plays one of a few named states on its object and changes between them on triggers. It starts over in its first
/// state each time it is enabled.
class Animator : public Component {
public:
    struct State {
        QString name;
        float seconds = 0;
        /// Poses the object for a moment from 0 to 1 of the state. It is given the object so that clones can share it.
        std::function<void(Object&, float)> pose;
        /// The state that follows: its own name to loop, none to hold the last pose.
        QString next;
    };

    std::vector<State> states;
    /// For each trigger, the state it leads to.
    std::map<QString, QString> triggers;

    /// Does nothing while the animator is off, or for a trigger it does not know.
    void SetTrigger(const QString& trigger);
    QString StateName() const;

private:
    void OnEnable() override;
    void Update() override;

    void Enter(const QString& name);
    void Pose();

    std::size_t current_ = 0;
    float elapsed_ = 0;
    bool holding_ = false;
};

} // namespace skyvale
