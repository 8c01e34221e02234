#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTextLayout;

namespace skyvale::Fonts {
class OneLine;
}

namespace skyvale::text {

/// The text that the shaper lays out for a paragraph, and the way between its units and the paragraph's.
///
/// A joiner keeps the letter before it in its joined form, but the shaper lets a joiner that ends a word go with what
/// follows, away from its letter, where that does not go the letter's way: the end of the text, a mark that steers the
/// order, as when a chat line that ends in "ه‍" is set apart from its sender's name, or a space in a line that reads
/// the other way. The shaper is handed a mark of the letter's own class after such a joiner, which keeps the two
/// together and changes the order of nothing. Every other unit is handed on as it stands, so that the shaper orders the
/// paragraph as the game does.
class ShaperText {
public:
    /// The text as it stands, for a paragraph that the shaper orders by itself.
    static ShaperText AsItIs(const QString& text);
    /// With the marks that keep joiners with their letters, for a paragraph that the game orders itself.
    static ShaperText ForJoiners(const QString& text);

    const QString& Text() const { return text_; }
    /// The place in the shaper's text of a place between two of the paragraph's units. A mark that was added goes with
    /// the units before it.
    int ToShaper(int place) const;
    /// The paragraph's place of a place in the shaper's text; an added mark's is that of the unit after it.
    int FromShaper(int place) const;

private:
    QString text_;
    /// The paragraph's places before which a mark was added, in order.
    std::vector<int> added_;
};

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
    /// Where the shaper's line has the run in pieces, or out of their order, the run is laid out by itself and drawn
    /// from this line, in which its first unit is the second: a mark before it holds its direction.
    std::shared_ptr<const Fonts::OneLine> alone;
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
    /// Whether the shaper drew the line as the game orders it, so that it is drawn in one piece.
    bool movedAsOne = true;

    /// The run that draws the unit, or null.
    const PlacedRun* RunOf(int unit) const;
};

/// How far from the left the shaper drew the first of the units `[start, end)` of the layout's own text on one of its
/// lines; NaN where it drew none of them.
double LeftOf(const QTextLayout& layout, int line, int start, int end);

/// Lays out the units `[start, end)` of a paragraph by themselves as a run of one direction, in the paragraph's fonts
/// and formats, on one line.
using AloneLayout = std::function<std::shared_ptr<const Fonts::OneLine>(int start, int end, bool fromTheRight)>;

/// Puts each line of `text` that the shaper laid out into the order in which it is drawn, each run where the game's
/// own ordering puts it, on lines `width` wide at `align` (0 left, 1 right). The space at a break is not drawn and
/// takes no room.
std::vector<PlacedLine> PlaceRuns(const QTextLayout& layout, const QString& text, const ShaperText& shaper,
                                  bool rightToLeft, float align, double width, const AloneLayout& layOutAlone);

} // namespace skyvale::text
