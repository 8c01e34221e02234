#pragma once

#include "scenes/Node.h"

namespace skyvale {

/// See-through views that the game switches on and off independently, of which only the frontmost that is on is seen.
/// So a leaderboard that arrives during a reveal waits until the answer has been read, and the sky shows through all.
class ViewStack : public Component {
public:
    /// The parent for one more view, in front of the earlier ones.
    Node AddLevel();

private:
    void Awake() override { Run(ShowFrontmost()); }

    Sequence ShowFrontmost();
};

} // namespace skyvale
