/*
 * Turns a line of text into an action on the pilot and a line of JSON. The first word picks the
 * command: `screen` is answered from what the pilot sees, and the others go to Act, which reports
 * failure only by throwing. Execute turns a thrown exception into an answer, so a bad command does
 * not end the session.
 */
#include "drive/Commands.h"

#include "engine/core/Clock.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Json.h"
#include "engine/platform/PageMessages.h"
#include "engine/ui/Screen.h"

namespace skyvale {
namespace {

constexpr int LargestWindow = 8192;

void Require(bool holds, const QString& otherwise)
{
    if (!holds)
        throw std::runtime_error(otherwise.toStdString());
}

// Everything after the first space must be one integer: "10 20" gives a point, "10 20 30" gives
// nothing.
std::optional<QPoint> TwoNumbers(const QString& text)
{
    bool first = false;
    bool second = false;
    const QPoint numbers(text.section(' ', 0, 0).toInt(&first), text.section(' ', 1).toInt(&second));
    return first && second ? std::optional(numbers) : std::nullopt;
}

void Act(Pilot& pilot, const QString& command, const QString& rest)
{
    if (command == "tap") {
        const std::optional<QPoint> point = TwoNumbers(rest);
        point ? pilot.Tap(*point) : pilot.Tap(rest);
    } else if (command == "type") {
        pilot.Type(rest);
    } else if (command == "key") {
        pilot.Key(rest);
    } else if (command == "page") {
        Require(PageMessages::Send(rest.section(' ', 0, 0), rest.section(' ', 1, 1), rest.section(' ', 2)),
                "nothing listens for " + rest.section(' ', 0, 1));
        pilot.RunFrame();
    } else if (command == "resize") {
        const QPoint size = TwoNumbers(rest).value_or(QPoint());
        // Unreadable input has become 0, 0, which lies outside the rectangle, so one check refuses
        // it along with sides beyond 1 to 8192.
        Require(QRect(1, 1, LargestWindow, LargestWindow).contains(size), "resize takes a width and a height");
        Screen::Resize({size.x(), size.y()});
        pilot.RunFrame();
    } else if (command == "shot") {
        // A path may hold spaces; a number after the last one is the ratio.
        const qsizetype space = rest.lastIndexOf(' ');
        bool given = false;
        // With "my shot.png 2" the ratio is 2; with "my shot.png" the last word is no number, so
        // the whole text is the file.
        const double ratio = space > 0 ? rest.mid(space + 1).toDouble(&given) : 1;
        const QString file = given ? rest.left(space) : rest;
        Require(!given || (ratio >= 1 && ratio <= 4), "shot takes a ratio from 1 to 4");
        Require(Screen::Capture(given ? ratio : 1).save(file, "PNG"), "cannot write " + file);
    } else {
        Require(false, "unknown command " + command);
    }
}

} // namespace

QString Execute(Pilot& pilot, const QString& line)
{
    const QString command = line.section(' ', 0, 0);
    try {
        if (command == "screen")
            return ToJson(ScreenAnswer{true, Scenes::Root().name, float(Clock::Time()), pilot.Look()});
        Act(pilot, command, line.section(' ', 1));
        return R"({"ok":true})";
    } catch (const std::exception& failure) {
        return ToJson(PlainAnswer{false, failure.what()});
    }
}

} // namespace skyvale
