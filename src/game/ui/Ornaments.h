#pragma once

#include "engine/core/Object.h"

#include <QColor>

// Small behaviours that keep something in motion.

namespace skyvale {

/// Spins its object like a coin on its edge.
class Rotate : public Component {
public:
    Vec3 angle;

private:
    void Start() override { angle = Owner().rect.rotation; }
    void Update() override;
};

enum class UI_TYPE { IMAGE, TEXT };

/// Fades the image or text on its object from one random colour to the next.
class ColorSwitch : public Component {
public:
    UI_TYPE uiType = UI_TYPE::IMAGE;
    float every = 0.2f;
    float timeLeft = 0;
    QColor targetColor{0, 0, 0, 0};

private:
    void Update() override;
};

namespace Utils {

/// Carries `value` from the first range over to the second. The first must not be empty.
constexpr float Remap(float value, float from1, float to1, float from2, float to2)
{
    return from2 + (value - from1) / (to1 - from1) * (to2 - from2);
}

} // namespace Utils
} // namespace skyvale
