#pragma once

#include "drive/Commands.h"

#include <QStringList>

#include <optional>

namespace skyvale {

/// Someone at a device, who can only look at the screen and touch it. The steps of a scenario are written against
/// this, so they serve a game in the test's own process and one in a driver alike.
///
/// Nothing here sleeps: an action waits until it can be done, and throws with the screen's contents when `patience`
/// runs out.
class Player {
public:
    virtual ~Player() = default;

    /// Sends one of the driver's commands and throws when it is refused.
    void Do(const QString& command);
    virtual ScreenAnswer Look();

    /// The first visible item whose path ends in `name`.
    std::optional<ScreenItem> Find(const QString& name);
    bool Sees(const QString& name) { return Find(name).has_value(); }
    bool CanPress(const QString& name);
    /// Whether any visible text contains `fragment`.
    bool Reads(const QString& fragment);
    /// The paths of the texts that do not fit their boxes.
    QStringList Overflowing();

    void WaitUntil(const QString& what, const std::function<bool()>& holds);
    ScreenItem WaitFor(const QString& name);
    void WaitUntilGone(const QString& name);
    void WaitToRead(const QString& fragment);

    bool TryTap(const QString& name);
    void Tap(const QString& name);
    /// Replaces what the field holds.
    void Fill(const QString& field, const QString& text);
    void Type(const QString& text) { Do("type " + text); }
    void Key(const QString& key) { Do("key " + key); }

    /// Seconds that a wait may take: of game time on a stepped clock, of real time with a driver.
    float patience = 120;

protected:
    /// Gives the answer's line.
    virtual QString Send(const QString& command) = 0;
    /// Lets the game go on a little, and says how much patience that took.
    virtual float Linger() = 0;

private:
    QString Describe();
};

} // namespace skyvale
