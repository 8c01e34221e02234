#pragma once

#include <QPointF>
#include <QString>

#include <functional>
#include <vector>

namespace skyvale {

class Engine;

/// A text or a control that a player can see.
struct ScreenItem {
    QString path;
    QString name;
    /// As drawn. A control's is that of the first text on it.
    QString text;
    /// Each drawn line as a left-to-right reader sees it, from the left: right-to-left runs turned, their brackets
    /// mirrored, and every grapheme cluster whole and in its own order.
    std::vector<QString> lines;
    /// x, y, width and height in the window.
    std::vector<int> rect;
    /// The font size of the text as drawn, in window pixels; 0 for a control without one.
    float size = 0;
    bool pressable = false;
    bool overflow = false;

    void Members(auto& member)
    {
        member("path", path);
        member("name", name);
        member("text", text);
        member("lines", lines);
        member("rect", rect);
        member("size", size);
        member("pressable", pressable);
        member("overflow", overflow);
    }
};

/// Whether `name` is the last object of `path`, or the last few.
bool PathEndsWith(const QString& path, const QString& name);

/// Plays a game through its real input, the way a person would. Each action lets a frame run, and what cannot be done
/// throws `std::runtime_error`.
class Pilot {
public:
    Pilot(Engine& engine, std::function<void()> runFrame) : engine_(engine), runFrame_(std::move(runFrame)) {}

    std::vector<ScreenItem> Look() const;

    /// Scrolls to the control if it has to.
    void Tap(const QString& name);
    void Tap(QPointF windowPoint);
    void Type(const QString& text);
    /// Such as "Return", "Left" or "Ctrl+A".
    void Key(const QString& name);
    void RunFrame() { runFrame_(); }

private:
    Engine& engine_;
    std::function<void()> runFrame_;
};

} // namespace skyvale
