#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"

#include <vector>

namespace skyvale {

class Image;

/// The ring game's ball. It grows in the middle of the ring with a random colour and heading, flies until it touches
/// something, says whether that was its own colour, and starts over. Its object has an image and a circle collider.
class BallController : public Component {
public:
    using UpdateScore = Event<>;
    using WrongBall = Event<>;

    static inline UpdateScore onUpdateScore;
    static inline WrongBall onWrongBall;

    static inline const QString OuterBoundTag = "outer_bound";
    /// The tag of the ring part that takes that colour.
    static QString TagOf(int colorNumber) { return "color_" + QString::number(colorNumber); }

    /// In `unitLength`s a second.
    float speed = 5;
    /// On the canvas.
    float unitLength = 1;
    std::vector<QColor> color;
    /// One for each colour, for players who cannot tell the colours apart.
    std::vector<Sprite> symbols;
    Ref<Image> symbolImage;

    void telePortBall();
    void increamentSpeed(float amount) { speed += amount; }

private:
    void Awake() override;
    void Update() override;

    void OnContact(Object& other);
    void Respawn();
    void moveToPortal();

    /// Set at the first flight and never cleared: from then on the ball is under way while it grows and shrinks too.
    bool isMotionTrue = false;
    int colorIndex = 0;
};

} // namespace skyvale
