#pragma once

#include "engine/ui/Input.h"

#include <QColor>

namespace skyvale {

/// A window onto one tall child, moved by dragging or the wheel. The content gets the view's width and the height it
/// asks for, but at least the view's.
class ScrollView : public PointerHandler {
public:
    Ref<Object> content;
    QColor barColor{128, 128, 128, 128};

    /// 1 shows the top, 0 the bottom.
    float VerticalPosition();
    void SetVerticalPosition(float position);
    /// Positive units move towards the bottom.
    void ScrollBy(float units);
    /// Scrolls every view above `object` just far enough to show it.
    static void Reveal(Object& object);
    /// Whether a press could land on `object`, if need be after scrolling to it.
    static bool CanReach(Object& object);

    float PreferredHeight(float width) override;
    bool Arrange(QSizeF size) override;
    void Decorate(DrawState& state) override;
    void DrawOver(DrawList& list, const DrawState& state) override;
    bool BlocksPointer() const override { return range_ > 0; }
    bool Drags() const override { return range_ > 0; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void Update() override;
    void Measure();

    float offset_ = 0;
    float range_ = 0;
    float velocity_ = 0;
    float offsetLastFrame_ = 0;
    bool dragging_ = false;
};

} // namespace skyvale
