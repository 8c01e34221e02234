/*
 * Drives a Window with Qt events and checks that it repaints only after a change, passes its size,
 * clicks, keys and composed text on to the engine, and closes on quit. The effects come in later
 * turns of the event loop, so a test acts and then waits for the result.
 */
#include "engine/platform/Window.h"

#include "engine/core/Clock.h"
#include "engine/platform/Device.h"
#include "engine/ui/Screen.h"
#include "scenes/Widgets.h"
#include "support/StageTest.h"
#include "support/Waiting.h"

#include <QtEvents>

namespace skyvale {
namespace {

// Counts the UpdateRequest events by which Qt asks a window to repaint. Returning false lets each
// event go on to the window.
class PaintCounter : public QObject {
public:
    int paints = 0;

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::UpdateRequest;
        return false;
    }
};

class WindowTest : public StageTest {
protected:
    WindowTest()
    {
        window.installEventFilter(&counter);
        window.show();
    }

    // Turns the event loop instead of sleeping, so that the window keeps running its frames
    // meanwhile.
    void LetRun(double seconds)
    {
        const double until = Clock::Time() + seconds;
        EXPECT_TRUE(Eventually([&] { return Clock::Time() >= until; }));
    }

    void Click(Node node)
    {
        const QPointF at = WindowRectOf(*node).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, at, Qt::LeftButton, {}, {});
            QCoreApplication::sendEvent(&window, &event);
        }
    }

    Node page = Page(*canvas);
    PaintCounter counter;
    // Declared last, so it is destroyed first, while the counter that filters its events still
    // exists.
    Window window{engine};
};

TEST_F(WindowTest, RepaintsOnlyWhenSomethingChanged)
{
    const auto text = Body(page, "Still");
    ASSERT_TRUE(Eventually([&] { return counter.paints > 0; }));
    // Lets the repaints that follow showing the window die down before the count starts again from
    // zero.
    LetRun(0.2);
    counter.paints = 0;
    LetRun(0.3);
    EXPECT_EQ(counter.paints, 0);

    text->text = "Changed";
    EXPECT_TRUE(Eventually([&] { return counter.paints > 0; }));
}

TEST_F(WindowTest, PassesOnItsSizeAndItsInputAndClosesOnQuit)
{
    const auto field = Field(page, "Name", "Name");
    const auto quit = PrimaryButton(page, "Quit", "Quit").OnClick(*canvas, Device::Quit);
    window.resize(640, 360);
    ASSERT_TRUE(Eventually([] { return Screen::Size() == QSize(640, 360); }));

    Click(field);
    // The "a" comes as a key press and the "é" as text committed by an input method. Both must
    // reach the focused field, in this order.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, {}, "a");
    QCoreApplication::sendEvent(&window, &key);
    QInputMethodEvent composed;
    composed.setCommitString("é");
    QCoreApplication::sendEvent(&window, &composed);
    EXPECT_TRUE(Eventually([&] { return field->text == "aé"; }));

    Click(quit);
    EXPECT_TRUE(Eventually([&] { return !window.isVisible(); }));
}

} // namespace
} // namespace skyvale
