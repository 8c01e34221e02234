#include "scenes/quiz/ViewStack.h"

#include <ranges>

namespace skyvale {

Node ViewStack::AddLevel()
{
    return Owner().AddChild("Level");
}

Sequence ViewStack::ShowFrontmost()
{
    for (;;) {
        // Views are switched at any point of a frame, and no picture may show two of them or none.
        co_await EndOfFrame();
        bool isCovered = false;
        for (const auto& level : Owner().OwnedChildren() | std::views::reverse) {
            level->SetActive(!isCovered);
            isCovered = isCovered || level->OwnedChildren().front()->IsActive();
        }
        co_await NextFrame();
    }
}

} // namespace skyvale
