/*
 * Turns what a person does at a screen into text commands and reads the JSON answers. `Send` and
 * `Linger` come from the derived class. Each question about the screen fetches a new picture of
 * it, so two questions in a row may see different moments. The waiting steps all go through
 * `WaitUntil`, and failures carry a listing of the screen.
 */
#include "support/Player.h"

#include "engine/core/Log.h"
#include "engine/platform/Json.h"

namespace skyvale {

void Player::Do(const QString& command)
{
    const PlainAnswer answer = FromJson<PlainAnswer>(Send(command)).value();
    if (!answer.ok)
        throw std::runtime_error(Concat(command, ": ", answer.error, Describe()).toStdString());
}

ScreenAnswer Player::Look()
{
    return FromJson<ScreenAnswer>(Send("screen")).value();
}

std::optional<ScreenItem> Player::Find(const QString& name)
{
    // Binding the loop to the member keeps the whole temporary answer alive until the loop ends.
    for (const ScreenItem& item : Look().items)
        if (PathEndsWith(item.path, name))
            return item;
    return {};
}

bool Player::CanPress(const QString& name)
{
    return std::ranges::any_of(Look().items,
                               [&](const ScreenItem& item) { return item.pressable && PathEndsWith(item.path, name); });
}

bool Player::Reads(const QString& fragment)
{
    return std::ranges::any_of(Look().items, [&](const ScreenItem& item) { return item.text.contains(fragment); });
}

QStringList Player::Overflowing()
{
    QStringList paths;
    for (const ScreenItem& item : Look().items)
        if (item.overflow)
            paths << item.path;
    return paths;
}

// The condition is tested before the patience, so one that holds already costs no time, and even a
// patience of 0 gets one test. `Linger` must return more than 0 in the long run, or a wait in vain
// would not end. With a patience of 120 and steps of 0.5, the 241st step brings 120.5 and the wait
// gives up if the condition still fails.
void Player::WaitUntil(const QString& what, const std::function<bool()>& holds)
{
    float waited = 0;
    while (!holds()) {
        if (waited > patience)
            throw std::runtime_error(Concat("Waited in vain for ", what, Describe()).toStdString());
        waited += Linger();
    }
}

ScreenItem Player::WaitFor(const QString& name)
{
    std::optional<ScreenItem> item;
    // Keeps the item from the very picture that ended the wait. A second look could find it gone.
    WaitUntil(name, [&] { return (item = Find(name)).has_value(); });
    return item.value();
}

void Player::WaitUntilGone(const QString& name)
{
    WaitUntil(name + " to go", [&] { return !Sees(name); });
}

void Player::WaitToRead(const QString& fragment)
{
    WaitUntil("the text " + fragment, [&] { return Reads(fragment); });
}

bool Player::TryTap(const QString& name)
{
    // A refusal is an ordinary answer here, unlike in `Do`, which throws.
    return FromJson<PlainAnswer>(Send("tap " + name)).value().ok;
}

void Player::Tap(const QString& name)
{
    // The attempt is itself the condition: the wait ends with the first accepted tap, so no second
    // one follows it.
    WaitUntil("a chance to tap " + name, [&] { return TryTap(name); });
}

void Player::Fill(const QString& field, const QString& text)
{
    Tap(field);
    Key("Ctrl+A");
    // With the old text selected, typing replaces it. Typing an empty text would leave it in
    // place, so that case deletes the selection instead.
    text.isEmpty() ? Key("Backspace") : Type(text);
}

QString Player::Describe()
{
    const ScreenAnswer screen = Look();
    QString text = Concat("\nAt ", screen.time, " s the screen shows:");
    for (const ScreenItem& item : screen.items)
        text += Concat("\n  ", item.path, item.pressable ? " [pressable] " : " ", item.text.left(80));
    return text;
}

} // namespace skyvale
