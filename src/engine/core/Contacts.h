#pragma once

#include "engine/core/Object.h"

#include <vector>

// Colliders are measured from their object's pivot and follow its position, turn and scale. Their objects are taken
// to be centred on their parents, so that nothing has to be laid out to find a contact.

namespace skyvale {

/// A line that circles can touch: `points`, joined one to the next.
class EdgeCollider : public Component {
public:
    std::vector<Vec2> points;
};

/// Reports the edges it runs into, among those below its object's parent. Each physics step tests the whole way it
/// has come since the last one, so no speed carries it through. To move it without touching anything, switch it off.
class CircleCollider : public Component {
public:
    float radius = 0;
    /// The edge's object, whose tag says what was hit. An edge is reported once, until the circle has left it.
    Event<Object&> onContact;

private:
    void OnEnable() override;
    void FixedUpdate() override;

    Vec2 lastPosition_;
    std::vector<Ref<EdgeCollider>> touching_;
};

} // namespace skyvale
