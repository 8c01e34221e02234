#pragma once

#include "engine/ui/Selectable.h"

#include <set>

namespace skyvale {

/// Takes the window's raw input, holds it until the next frame and then hands it to the controls.
class InputRouter {
public:
    enum class Source { Mouse, Touch };

    InputRouter();
    InputRouter(const InputRouter&) = delete;
    ~InputRouter();

    static InputRouter& Current();

    // Points are the window's own. Only the leading finger presses and drags; the others are just counted.
    void Press(QPointF point, Source source = Source::Mouse);
    void Move(QPointF point);
    void Release(QPointF point);
    void ExtraTouch();
    /// Positive pixels scroll towards the top.
    void Wheel(QPointF point, float pixels);
    void Key(const KeyEvent& event);

    /// Once per frame, before the components.
    void Dispatch();
    /// Runs the step at the start of the next frame's input.
    void BeforeNextKeys(std::function<void()> step);

    /// What the player did in this frame.
    struct Frame {
        std::set<int> keysDown;
        bool pointerDown = false;
        bool pointerUp = false;
        int touchesBegan = 0;
    } frame;
    Vec2 pointer;

    Ref<Selectable> focus;
    bool focusCameByKeyboard = false;

private:
    using Callback = void (PointerHandler::*)(const PointerEvent&);

    void HandlePress();
    void HandleMove(Vec2 to);
    void HandleRelease();
    void HandleKey(const KeyEvent& event);
    void Send(const Ref<Object>& object, Callback callback, Vec2 delta = {}) const;

    struct Queued {
        std::function<void()> handle;
        bool isKey = false;
    };
    std::vector<Queued> queue_;
    std::vector<std::function<void()>> beforeKeys_;
    bool keyTaken_ = false;
    Vec2 pressedAt_;
    Ref<Object> pressed_;
    Ref<Object> draggable_;
    bool dragging_ = false;
};

} // namespace skyvale
