#pragma once

#include <QString>

#include <vector>

class QTextLayout;

namespace skyvale::text {

/// Letters of one direction within a line in display order, as the shaper drew them: where the run goes, and how far
/// it is moved from where the shaper put it.
struct PlacedRun {
    /// Units of the paragraph, in reading order.
    int start = 0;
    int end = 0;
    bool fromTheRight = false;
    /// From the left of the block.
    double x = 0;
    double width = 0;
    double shift = 0;
};

/// A line of a paragraph that the game put into display order itself.
struct PlacedLine {
    /// The line of the paragraph's layout that it draws.
    int index = 0;
    int firstUnit = 0;
    int endUnit = 0;
    /// From the left.
    std::vector<PlacedRun> runs;
    /// The runs' indices, in the order of their first units.
    std::vector<int> inReadingOrder;
    /// For each unit of the line, its level as the line is drawn: a run within another is one higher.
    std::vector<signed char> levels;
    /// What it draws, without the white space that hangs at a break.
    double width = 0;
    /// Whether every run moves by the same, when the line is drawn in one piece.
    bool movedAsOne = true;

    /// The run that draws the unit, or null.
    const PlacedRun* RunOf(int unit) const;
};

/// The text as the shaper is to join it, for a paragraph that the game orders itself.
QString ForTheShaper(QString text);

/// Puts each line of a paragraph that the shaper laid out into the order in which it is drawn, each run where the
/// game's own ordering puts it, on lines `width` wide at `align` (0 left, 1 right). The space at a break is not drawn
/// and takes no room.
std::vector<PlacedLine> PlaceRuns(const QTextLayout& layout, const QString& text, bool rightToLeft, float align,
                                  double width);

/// From the left, how far the shaper drew `length` units from `start` on its line, and how wide; NaN where it drew
/// none.
std::pair<double, double> ShapedSpan(const QTextLayout& layout, int line, int start, int length);

} // namespace skyvale::text
