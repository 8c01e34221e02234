/*
 * Drives the engine from a timer and passes window events on to its input. After a frame the stage
 * is collected into a new draw list and compared with shown_, and only the difference is scheduled
 * for painting. paintEvent then paints from shown_, so it never runs game code. stillFrames_ links
 * the two sides: input and visible changes reset it, and a high count makes the comparison rarer.
 */
#include "engine/platform/Window.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Screen.h"

#include <QGuiApplication>
#include <QPainter>
#include <QtEvents>

namespace skyvale {
namespace {

constexpr int FrameMilliseconds = 16;
/// A screen that has kept still for this many frames is looked at only every few, until it moves or is touched.
constexpr int FramesToSettle = 15;
constexpr int FramesBetweenLooks = 4;
// A common wheel notch reports 120 eighths of a degree, which is 15 degrees and so 75 pixels.
constexpr float PixelsPerWheelDegree = 5;

} // namespace

Window::Window(Engine& engine) : engine_(engine)
{
    resize(Screen::Size());
    setMinimumSize({240, 240});

    // A desktop window that merely lost the focus plays on: its room is waiting for it.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationActive)
            engine_.world.Pause(state == Qt::ApplicationSuspended);
    });
    connect(&frameTimer_, &QTimer::timeout, this, [this] { Frame(); });
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.start(FrameMilliseconds);
    // The clock must run before the first Frame, which reads it. That direct call also fills
    // shown_ before anything is painted.
    sinceLastFrame_.start();
    Frame();
}

void Window::Frame()
{
    const auto seconds = float(sinceLastFrame_.nsecsElapsed()) / 1e9f;
    sinceLastFrame_.restart();
    engine_.Frame(seconds);
    if (Device::QuitRequested()) {
        // Stopped before closing, so no further frame runs after the game has asked to quit.
        frameTimer_.stop();
        close();
        return;
    }

    // After a reset, frames 1 to 14 are all compared, then 16, 20, 24 and so on. The world itself
    // still advances in every frame; only the look at its picture is skipped.
    if (++stillFrames_ < FramesToSettle || stillFrames_ % FramesBetweenLooks == 0)
        ShowChanges();

    // True only in the frame in which editing starts or ends, so the on-screen keyboard is not
    // asked for again and again. The input method is told to query the new state before it is
    // shown or hidden.
    if (const bool editing = EditBox::BeingEdited(); std::exchange(wasEditing_, editing) != editing) {
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
        QGuiApplication::inputMethod()->setVisible(editing);
    }
}

void Window::ShowChanges()
{
    World::Guard([this] {
        DrawList next = DrawList::Of(engine_.world.Stage());
        if (const QRegion changes = next.ChangesSince(shown_); !changes.isEmpty()) {
            // This only schedules a paint. The event arrives later, when shown_ already holds the
            // new list.
            update(changes);
            stillFrames_ = 0;
        }
        shown_ = std::move(next);
    });
}

bool Window::event(QEvent* event)
{
    if (event->isInputEvent())
        stillFrames_ = 0;

    // Input method events are handled here in full and do not reach the base class. Committed text
    // and text still being composed travel in the same key message.
    if (event->type() == QEvent::InputMethod) {
        const auto* typed = static_cast<QInputMethodEvent*>(event);
        engine_.input.Key({.text = typed->commitString(), .composing = typed->preeditString()});
    } else if (event->type() == QEvent::InputMethodQuery) {
        AnswerInputMethod(*static_cast<QInputMethodQueryEvent*>(event));
    } else {
        return QRasterWindow::event(event);
    }
    event->accept();
    return true;
}

void Window::AnswerInputMethod(QInputMethodQueryEvent& query) const
{
    const EditBox* field = EditBox::BeingEdited();
    query.setValue(Qt::ImEnabled, field != nullptr);
    // Without a field being edited, the other queries are left unanswered.
    if (!field)
        return;
    query.setValue(Qt::ImCursorRectangle, WindowRectOf(field->Owner()));
    query.setValue(Qt::ImHints, int(field->digitsOnly ? Qt::ImhDigitsOnly : Qt::ImhNone));
}

void Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // The list describes the whole window, so a part newly exposed by the system can be painted
    // without a new frame.
    shown_.Paint(painter, event->region());
    if (!std::exchange(hasPainted_, true))
        Log::Info("Painted the first frame");
}

void Window::resizeEvent(QResizeEvent* event)
{
    // A size the screen already has, such as the one set in the constructor, needs no new layout.
    if (event->size() == Screen::Size())
        return;
    Screen::Resize(event->size());
    ShowChanges();
    // Asks for the whole window, as items that did not change must also be painted at the new
    // size.
    update();
}

void Window::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        engine_.input.Press(event->position());
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    // Moves arrive with no button held too, so a move need not follow a press.
    engine_.input.Move(event->position());
}

void Window::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        engine_.input.Release(event->position());
}

void Window::wheelEvent(QWheelEvent* event)
{
    // Touchpads report exact pixels, which are used as they are; a plain wheel reports only an
    // angle.
    const float pixels = event->pixelDelta().isNull() ? float(event->angleDelta().y()) / 8 * PixelsPerWheelDegree
                                                      : float(event->pixelDelta().y());
    engine_.input.Wheel(event->position(), pixels);
}

void Window::touchEvent(QTouchEvent* event)
{
    // The cancelled press is released outside the window, so it does not end on the control under
    // the finger.
    if (event->type() == QEvent::TouchCancel && std::exchange(leadingFinger_, {}))
        engine_.input.Release({-1, -1});

    for (const QEventPoint& finger : event->points()) {
        // One finger at a time plays the pointer. While it is down, further presses are only
        // announced as extra touches, and their moves and releases match no branch. A finger still
        // down when the leading one lifts does not take over; the next new press does.
        if (finger.state() == QEventPoint::Pressed && leadingFinger_) {
            engine_.input.ExtraTouch();
        } else if (finger.state() == QEventPoint::Pressed) {
            leadingFinger_ = finger.id();
            engine_.input.Press(finger.position(), InputRouter::Source::Touch);
        } else if (finger.id() == leadingFinger_ && finger.state() == QEventPoint::Released) {
            leadingFinger_.reset();
            engine_.input.Release(finger.position());
        } else if (finger.id() == leadingFinger_) {
            engine_.input.Move(finger.position());
        }
    }
    // Otherwise Qt would report the same tap again as a mouse press.
    event->accept();
}

void Window::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key() == Qt::Key_Back ? Qt::Key_Escape : event->key();
    // Holding a key repeats it only for typing; a held Escape must not go on to quit.
    if (!event->isAutoRepeat() || EditBox::BeingEdited())
        engine_.input.Key({key, event->modifiers(), event->text()});
}

} // namespace skyvale
