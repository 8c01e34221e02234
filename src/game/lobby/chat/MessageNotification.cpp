/*
 * Runs a scale tween and a colour tween side by side on a button, each for five beats of 0.2 s,
 * and sets the resting values outright when they complete.
 */
#include "game/lobby/chat/MessageNotification.h"

#include "engine/core/Tween.h"
#include "engine/ui/Image.h"

namespace skyvale {
namespace {

constexpr float BeatSeconds = 0.2f;
constexpr int Beats = 5;

} // namespace

void PulseChatButton(Object& button, float peak, Vec2 rest)
{
    TweenScale(button, Vec2::All(peak), BeatSeconds).Loops(Beats).OnComplete(button, [&button, rest] {
        button.rect.scale = rest;
    });
    if (Image* face = button.Find<Image>()) {
        const QColor blush = QColor::fromRgbF(0.97f, 0.78f, 0.78f);
        // The end colour is white, not the starting one, so overlapping pulses cannot leave the
        // blush behind.
        TweenColor(*face, face->color, blush, BeatSeconds).Loops(Beats).OnComplete(*face, [face] {
            face->color = Qt::white;
        });
    }
}

} // namespace skyvale
