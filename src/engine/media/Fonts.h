#pragma once

// The fonts that the game's texts are drawn in, and the one way a line is laid out alone. Every text takes its fonts
// from here, so that a letter is as wide in a label as where it was measured.

#include <QFont>
#include <QTextCharFormat>
#include <QTextLayout>

namespace skyvale::Fonts {

/// Unhinted, a text takes the same room at every scale.
QFont Unhinted(const QStringList& families, int size, bool bold);

/// What is not drawn as an emoji is drawn by the text fonts, symbols included, as a phone draws a heart or an arrow.
QFont ForText(const QString& family, int size, bool bold);

/// Every letter of an emoji cluster from the colour font alone, so that it shapes whole, a keycap's digit and selector
/// too.
QFont ForEmoji(int size);

/// Keeps an emoji's room in a line at no cost of its own: the text font alone, which the shaper measures at once
/// whatever it lacks, widened by `spacing` after each cluster and never seen.
QTextCharFormat StandIn(double spacing = 0);

/// Counts the times the fonts that the game can draw with have changed, as when fonts arrive late. Whatever was laid
/// out or measured under an older count is laid out again.
int Generation();

/// `text` laid out alone on one unbroken line, from the left, in one format or in several.
class OneLine {
public:
    OneLine(const QString& text, const QFont& font, const QTextCharFormat& format = {});
    OneLine(const QString& text, const QFont& font, const QList<QTextLayout::FormatRange>& formats,
            Qt::LayoutDirection direction);
    OneLine(const OneLine&) = delete;
    OneLine& operator=(const OneLine&) = delete;

    QTextLayout layout;
    QTextLine line;
};

} // namespace skyvale::Fonts
