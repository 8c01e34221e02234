/*
 * Advances a rotation and a colour by the time that has passed, so that their pace doesn't depend
 * on the frame rate.
 */
#include "game/ui/Ornaments.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Tween.h"
#include "engine/ui/Label.h"

namespace skyvale {
namespace {

constexpr float DegreesPerSecond = 100;
constexpr float SecondsPerColor = 1;

} // namespace

void Rotate::Update()
{
    angle.y = std::fmod(angle.y + DegreesPerSecond * Clock::Delta(), 360.f);
    Owner().rect.rotation = angle;
}

void ColorSwitch::Update()
{
    QColor& color = uiType == UI_TYPE::IMAGE ? Owner().Get<Image>().color : Owner().Get<UiText>().color;
    if (timeLeft > Clock::Delta()) {
        // Taking a share of the remaining time keeps the fade even: with 0.5 s left, a frame of
        // 0.1 s covers a fifth of the remaining way.
        color = Mix(color, targetColor, Clock::Delta() / timeLeft);
        timeLeft -= Clock::Delta();
        return;
    }
    color = targetColor;
    const Vec3 rgb{Random::Value(), Random::Value(), Random::Value()};
    targetColor = QColor::fromRgbF(rgb.x, rgb.y, rgb.z);
    timeLeft = SecondsPerColor;
}

} // namespace skyvale
