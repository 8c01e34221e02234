// Where a caret stands in a paragraph, and which caret place a tap is nearest to. A caret stands between two grapheme
// clusters, never within one, and every such place has an x of its own.

#include "engine/ui/text/ShapedParagraph.h"

#include "engine/media/Fonts.h"
#include "engine/media/Shaping.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <limits>

namespace skyvale::text {

float ShapedParagraph::DrawnCaretX(const PlacedLine& line, int index) const
{
    index = std::clamp(index, line.firstUnit, line.endUnit);
    const PlacedRun* before = index > line.firstUnit ? line.RunOf(index - 1) : nullptr;
    const PlacedRun* after = index < line.endUnit ? line.RunOf(index) : nullptr;
    const auto level = [&](int unit) { return line.levels[std::size_t(unit - line.firstUnit)]; };
    // Between two runs, the caret goes with the one that is embedded in the other: then the places on both sides of
    // an embedded word each have an x of their own, where reading enters the word and where it leaves it.
    const bool entering = after && (!before || before == after || level(index) > level(index - 1));
    const PlacedRun& run = entering ? *after : *before;
    const bool leftEdge =
        (index == run.start && entering && !run.fromTheRight) || (index == run.end && !entering && run.fromTheRight);
    const bool rightEdge =
        (index == run.start && entering && run.fromTheRight) || (index == run.end && !entering && !run.fromTheRight);
    if (leftEdge)
        return float(run.x);
    if (rightEdge)
        return float(run.x + run.width);
    // Inside a run, the shaper knows where each cluster is. A mark that steers the order stands where the next letter
    // does.
    int unit = index;
    while (unit < run.end && Shaping::IsSteering(text_[unit].unicode()))
        ++unit;
    if (unit == run.end)
        return float(run.fromTheRight ? run.x : run.x + run.width);
    if (run.alone)
        return float(run.alone->line.cursorToX(unit - run.start + 1) + run.shift);
    return float(layout_->lineAt(line.index).cursorToX(shaper_.ToShaper(unit)) + run.shift);
}

float ShapedParagraph::CaretX(int index) const
{
    if (!lines_.empty())
        return DrawnCaretX(lines_.front(), index);
    return float(layout_->lineAt(0).cursorToX(index + prefix_));
}

int ShapedParagraph::IndexAt(float x) const
{
    const PlacedLine* line = lines_.empty() ? nullptr : &lines_.front();
    const QString plain = text_.mid(prefix_);
    const int start = line ? line->firstUnit : 0;
    const int end = line ? line->endUnit : int(plain.size());
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, plain);
    const auto caretX = [&](int index) { return line ? DrawnCaretX(*line, index) : CaretX(index); };
    const auto isPlace = [&](int index) {
        clusters.setPosition(index);
        return clusters.isAtBoundary();
    };
    std::vector<int> candidates;
    // The shaper finds the letter under `x` in one pass; the places around it are the nearest within its run.
    const auto around = [&](int unit) {
        unit = std::clamp(unit, start, end);
        if (isPlace(unit)) {
            candidates.push_back(unit);
            return;
        }
        clusters.setPosition(unit);
        candidates.push_back(std::max(int(clusters.toPreviousBoundary()), start));
        clusters.setPosition(unit);
        candidates.push_back(std::min(int(clusters.toNextBoundary()), end));
    };
    if (!line) {
        const int at = layout_->lineAt(0).xToCursor(x) - prefix_;
        around(at);
        around(at - 1);
        around(at + 1);
    } else {
        // The places at the edges of runs, which other runs may own, and those within the run under `x`.
        const PlacedRun* under = &line->runs.front();
        for (const PlacedRun& run : line->runs) {
            for (const int edge : {run.start, run.end})
                if (isPlace(edge))
                    candidates.push_back(edge);
            if (x >= run.x)
                under = &run;
        }
        const int at = under->alone ? under->alone->line.xToCursor(x - under->shift) + under->start - 1
                                    : shaper_.FromShaper(layout_->lineAt(line->index).xToCursor(x - under->shift));
        const int unit = std::clamp(at, under->start, under->end);
        around(unit);
        around(unit - 1);
        around(unit + 1);
    }
    int nearest = candidates.front();
    float distance = std::numeric_limits<float>::max();
    for (const int index : candidates) {
        if (const float off = std::abs(caretX(index) - x); off < distance) {
            nearest = index;
            distance = off;
        }
    }
    return std::max(nearest, 0);
}

} // namespace skyvale::text
