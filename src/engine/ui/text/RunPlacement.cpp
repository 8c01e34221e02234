#include "engine/ui/text/RunPlacement.h"

#include "engine/media/Shaping.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <limits>
#include <numeric>

namespace skyvale::text {

using namespace Shaping::Marks;

const PlacedRun* PlacedLine::RunOf(int unit) const
{
    const auto after =
        std::ranges::upper_bound(inReadingOrder, unit, {}, [&](int run) { return runs[std::size_t(run)].start; });
    if (after == inReadingOrder.begin())
        return nullptr;
    const PlacedRun& run = runs[std::size_t(*std::prev(after))];
    return unit < run.end ? &run : nullptr;
}

std::pair<double, double> ShapedSpan(const QTextLayout& layout, int line, int start, int length)
{
    const QList<QGlyphRun> glyphs = layout.lineAt(line).glyphRuns(start, length);
    if (glyphs.isEmpty())
        return {std::numeric_limits<double>::quiet_NaN(), 0};
    QRectF covered = glyphs.front().boundingRect();
    for (const QGlyphRun& run : glyphs)
        covered = covered.united(run.boundingRect());
    return {covered.left(), covered.width()};
}

std::vector<PlacedLine> PlaceRuns(const QTextLayout& layout, const QString& text, bool rightToLeft, float align,
                                  double width)
{
    std::vector<PlacedLine> lines;
    const Shaping::Paragraph ordered(text, rightToLeft);
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine cut = layout.lineAt(k);
        const int first = cut.textStart();
        // A mark that the shaper was given beyond the text is none of the text's.
        const int end = std::min(first + cut.textLength(), int(text.size()));
        Shaping::DrawnLine drawn = ordered.Line(first, end);
        PlacedLine line{.index = k, .firstUnit = first, .endUnit = end, .levels = std::move(drawn.levels)};

        // The white space that ends a line before a break is where reading goes on to the next line.
        int hanging = end;
        while (k + 1 < layout.lineCount() && hanging > first && text[hanging - 1].isSpace())
            --hanging;
        double x = 0;
        double hangingWidth = 0;
        for (const Shaping::DrawnLine::Run& piece : drawn.runs) {
            const auto [shapedAt, runWidth] = ShapedSpan(layout, k, int(piece.start), int(piece.end - piece.start));
            PlacedRun run{.start = int(piece.start),
                          .end = int(piece.end),
                          .fromTheRight = piece.fromTheRight,
                          .x = x,
                          .width = runWidth,
                          .shift = std::isnan(shapedAt) ? 0 : x - shapedAt};
            const int hangs = std::max(0, run.end - std::max(run.start, hanging));
            if (hangs > 0)
                hangingWidth += ShapedSpan(layout, k, run.end - hangs, hangs).second;
            x += runWidth;
            line.runs.push_back(run);
        }
        line.width = x - hangingWidth;
        // What hangs stands beyond the edge where the paragraph's reading ends.
        const double left = (width - line.width) * align - (rightToLeft ? hangingWidth : 0);
        for (PlacedRun& run : line.runs) {
            run.x += left;
            run.shift += left;
            line.movedAsOne = line.movedAsOne && std::abs(run.shift - line.runs.front().shift) < 0.01;
        }
        line.inReadingOrder.resize(line.runs.size());
        std::iota(line.inReadingOrder.begin(), line.inReadingOrder.end(), 0);
        std::ranges::sort(line.inReadingOrder, {}, [&](int run) { return line.runs[std::size_t(run)].start; });
        lines.push_back(std::move(line));
    }
    return lines;
}

QString ForTheShaper(QString text)
{
    for (qsizetype unit = 1; unit <= text.size(); ++unit) {
        if (text[unit - 1] != ZeroWidthJoiner && text[unit - 1] != ZeroWidthNonJoiner)
            continue;
        const qsizetype before = unit - 2;
        if (before < 0)
            continue;
        const char32_t letter = text[before].isLowSurrogate() && before > 0
                                    ? QChar::surrogateToUcs4(text[before - 1], text[before])
                                    : char32_t(text[before].unicode());
        const QChar::Direction direction = QChar::direction(letter);
        const QChar mark = direction == QChar::DirR || direction == QChar::DirAL ? RightToLeftMark : LeftToRightMark;
        if (unit == text.size())
            text += mark;
        else if (Shaping::IsSteering(text[unit].unicode()))
            text[unit] = mark;
    }
    return text;
}

} // namespace skyvale::text
