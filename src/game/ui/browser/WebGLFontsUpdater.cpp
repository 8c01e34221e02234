/*
 * Gathers the texts below the stage once at the start, then rebuilds those that name a font and
 * are active, at intervals of the fixed clock.
 */
#include "game/ui/browser/WebGLFontsUpdater.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Label.h"

namespace skyvale {

void WebGLFontsUpdater::Start()
{
    const std::vector<UiText*> texts = Scenes::Stage().FindAllBelow<UiText>();
    allTexts.assign(texts.begin(), texts.end());
}

void WebGLFontsUpdater::FixedUpdate()
{
    if (Clock::FixedTime() <= nextIterTime)
        return;
    numOfChangedTexts = 0;
    for (const Ref<UiText>& text : allTexts) {
        if (text && !text->font.isEmpty() && text->Owner().IsActiveInHierarchy()) {
            text->Rebuild();
            ++numOfChangedTexts;
        }
    }
    Log::Info("!!! numOfChangedTexts: ", numOfChangedTexts);
    // Counted from this pass and not from the time it was due, so late passes are not made up: one
    // at 5.5 allows the next after 7.5.
    nextIterTime = Clock::FixedTime() + delay;
}

} // namespace skyvale
