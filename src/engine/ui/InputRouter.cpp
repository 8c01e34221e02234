/*
 * Queues window input as closures and runs them once per frame in Dispatch, which first clears the
 * polled frame state. A press picks two targets, one for the press and one for a drag, and later
 * moves and releases go to those rather than to whatever is under the pointer by then. Keys go to
 * the focused control first, and those it leaves move the focus or submit. Handlers run inside
 * World::Guard, one queued event at a time.
 */
#include "engine/ui/InputRouter.h"

#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollView.h"

namespace skyvale {
namespace {

/// Pixels that a finger may slip before its press becomes a drag.
constexpr float DragThreshold = 10;

InputRouter* current = nullptr;

std::vector<PointerHandler*> HandlersOn(const Object& object)
{
    std::vector<PointerHandler*> handlers;
    for (const auto& component : object.Components())
        if (auto* handler = dynamic_cast<PointerHandler*>(component.get()); handler && handler->IsActiveAndEnabled())
            handlers.push_back(handler);
    return handlers;
}

// With `drags` off, an object with at least one enabled handler will do. The search climbs from
// the hit object and gives null when even the root has none, or when nothing was hit.
Object* NearestHandling(Object* object, bool drags)
{
    const auto serves = [drags](const PointerHandler* handler) { return !drags || handler->Drags(); };
    while (object && std::ranges::none_of(HandlersOn(*object), serves))
        object = object->Parent();
    return object;
}

// Up is positive y here.
std::optional<Vec2> DirectionOf(int key)
{
    switch (key) {
    case Qt::Key_Left: return Vec2{-1, 0};
    case Qt::Key_Right: return Vec2{1, 0};
    case Qt::Key_Up: return Vec2{0, 1};
    case Qt::Key_Down: return Vec2{0, -1};
    default: return {};
    }
}

// Skips controls whose middle is covered, so the keyboard does not land on something behind a
// panel that blocks the pointer.
Selectable* FirstReachableControl()
{
    for (Selectable* control : Scenes::Stage().FindAllBelow<Selectable>())
        if (control->IsUsable() && Input::IsReachable(control->Owner()))
            return control;
    return nullptr;
}

} // namespace

InputRouter::InputRouter()
{
    current = this;
}

InputRouter::~InputRouter()
{
    current = nullptr;
}

InputRouter& InputRouter::Current()
{
    if (!current)
        throw std::logic_error("There is no input: create an Engine first");
    return *current;
}

// The point becomes a screen point only when the event runs. `pointer` must be set before
// HandlePress, which reads it.
void InputRouter::Press(QPointF point, Source source)
{
    queue_.emplace_back([=, this] {
        pointer = Screen::FromWindow(point);
        if (source == Source::Mouse)
            frame.pointerDown = true;
        else
            ++frame.touchesBegan;
        HandlePress();
    });
}

void InputRouter::Move(QPointF point)
{
    queue_.emplace_back([=, this] { HandleMove(Screen::FromWindow(point)); });
}

void InputRouter::Release(QPointF point)
{
    queue_.emplace_back([=, this] {
        // The last stretch counts as a move: with a draggable target, a release 15 away from the
        // press starts a drag even if no move came between, and so makes no click.
        HandleMove(Screen::FromWindow(point));
        frame.pointerUp = true;
        HandleRelease();
    });
}

void InputRouter::ExtraTouch()
{
    queue_.emplace_back([this] { ++frame.touchesBegan; });
}

void InputRouter::Wheel(QPointF point, float pixels)
{
    queue_.emplace_back([=] {
        // A view that does not drag is passed over for the next one above it. Dividing by the
        // vertical scale turns window pixels into the view's own units: 60 pixels at scale 2
        // scroll by -30.
        for (Object* object = Input::ObjectAt(Screen::FromWindow(point)); object; object = object->Parent())
            if (auto* view = object->Find<ScrollView>(); view && view->Drags())
                return view->ScrollBy(-pixels / float(TransformOf(*object).m22()));
    });
}

void InputRouter::Key(const KeyEvent& event)
{
    queue_.emplace_back([=, this] { HandleKey(event); }, true);
}

void InputRouter::BeforeNextKeys(std::function<void()> step)
{
    beforeKeys_.push_back(std::move(step));
}

void InputRouter::Dispatch()
{
    frame = {};
    // The list is emptied before its steps run, so a step that adds another puts it off to the
    // next frame.
    for (const auto& step : std::exchange(beforeKeys_, {}))
        World::Guard(step);
    // A key that no control took is read by the frame's components, which may move the focus with it (Tab to the
    // next field). What the player typed after it waits for the next frame, so that it reaches the new field.
    std::size_t next = 0;
    while (next < queue_.size()) {
        const Queued& event = queue_[next++];
        const std::size_t keysBefore = frame.keysDown.size();
        World::Guard(event.handle);
        // With Tab and then "a" queued, a Tab that no control takes ends the loop, and "a" stays
        // in the queue for the next Dispatch.
        if (event.isKey && frame.keysDown.size() > keysBefore && !keyTaken_)
            break;
    }
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(next));
}

// For a row in a scrolling list, the row can become the press target and the list the drag target.
// A press on nothing, or on an unusable control, clears the focus, while a usable control that
// does not take focus leaves it alone. Focus changes before OnPointerDown is sent, so a field that
// takes focus has it when it starts editing.
void InputRouter::HandlePress()
{
    Object* hit = Input::ObjectAt(pointer);
    pressedAt_ = pointer;
    pressed_ = NearestHandling(hit, false);
    draggable_ = NearestHandling(hit, true);
    dragging_ = false;

    Selectable* control = hit ? hit->FindAbove<Selectable>() : nullptr;
    if (!control || !control->IsUsable())
        Focus::Set(nullptr);
    else if (control->takesFocus)
        Focus::Set(control);
    Send(pressed_, &PointerHandler::OnPointerDown);
}

void InputRouter::HandleMove(Vec2 to)
{
    const Vec2 delta = to - std::exchange(pointer, to);
    if (!draggable_ || delta == Vec2{})
        return;
    // Distance is measured from where the press began, not from the last move: two steps of 6 in
    // one direction make 12 and start the drag, while exactly 10 does not. Once begun, a drag goes
    // on even if the pointer comes back.
    if (!dragging_ && (pointer - pressedAt_).Length() > DragThreshold) {
        dragging_ = true;
        // A list that starts to scroll takes the press away from the row under the finger.
        if (pressed_ != draggable_)
            Send(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp);
        Send(draggable_, &PointerHandler::OnBeginDrag, delta);
    }
    // The move that starts a drag is sent twice, as OnBeginDrag and as OnDrag, with the same
    // delta.
    if (dragging_)
        Send(draggable_, &PointerHandler::OnDrag, delta);
}

void InputRouter::HandleRelease()
{
    // The press state is taken out before handlers run, so one that throws leaves no press behind.
    const Ref<Object> pressed = std::exchange(pressed_, {});
    const Ref<Object> draggable = std::exchange(draggable_, {});
    const bool dragged = std::exchange(dragging_, false);

    Send(pressed, &PointerHandler::OnPointerUp);
    if (dragged)
        Send(draggable, &PointerHandler::OnEndDrag);
    else if (pressed && pressed == NearestHandling(Input::ObjectAt(pointer), false))
        Send(pressed, &PointerHandler::OnPointerClick);
}

void InputRouter::HandleKey(const KeyEvent& event)
{
    // Both Enter keys are recorded as Return, so a poll for Key_Return sees either. The key is
    // recorded even when a control takes it.
    frame.keysDown.insert(event.key == Qt::Key_Enter ? Qt::Key_Return : event.key);
    Selectable* focused = focus && focus->IsUsable() ? focus.Get() : nullptr;
    keyTaken_ = focused && focused->OnKey(event);
    if (keyTaken_)
        return;

    if (const std::optional<Vec2> direction = DirectionOf(event.key)) {
        // If the focused control is missing or covered, an arrow starts over at the first
        // reachable control instead of moving on from it.
        const bool canLead = focused && Input::IsReachable(focused->Owner());
        if (Selectable* next = canLead ? focused->FindToward(*direction) : FirstReachableControl())
            Focus::Set(next, true);
    } else if (event.key == Qt::Key_Return || event.key == Qt::Key_Enter || event.key == Qt::Key_Space) {
        if (focused && Input::IsReachable(focused->Owner()))
            focused->Submit();
    }
}

// Handlers are looked up at each send, so one disabled since the press hears no more of it.
void InputRouter::Send(const Ref<Object>& object, Callback callback, Vec2 delta) const
{
    if (!object)
        return;
    for (PointerHandler* handler : HandlersOn(*object))
        (handler->*callback)({pointer, delta});
}

} // namespace skyvale
