#include "engine/ui/text/RunPlacement.h"

#include "engine/media/Fonts.h"
#include "engine/media/Shaping.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace skyvale::text {
namespace {

using namespace Shaping::Marks;

/// How far apart two places the shaper drew may be and still count as one.
constexpr double Touching = 0.5;

/// A mark of the letter's own class, which takes the letter's side in every rule of the order; none for what has no
/// direction of its own, such as an emoji, which a mark would give one.
std::optional<QChar> MarkOfTheClassOf(char32_t letter)
{
    switch (QChar::direction(letter)) {
    case QChar::DirAL: return ArabicLetterMark;
    case QChar::DirR: return RightToLeftMark;
    case QChar::DirL: return LeftToRightMark;
    default: return std::nullopt;
    }
}

} // namespace

ShaperText ShaperText::AsItIs(const QString& text)
{
    ShaperText shaper;
    shaper.text_ = text;
    return shaper;
}

ShaperText ShaperText::ForJoiners(const QString& text)
{
    // Most texts have no joiner, and share their units with the paragraph.
    if (!text.contains(ZeroWidthJoiner) && !text.contains(ZeroWidthNonJoiner))
        return AsItIs(text);
    ShaperText shaper;
    shaper.text_.reserve(text.size() + 1);
    const auto letterAt = [&](qsizetype unit) {
        return text[unit].isHighSurrogate() && unit + 1 < text.size()
                   ? QChar::surrogateToUcs4(text[unit], text[unit + 1])
                   : char32_t(text[unit].unicode());
    };
    const auto letterBefore = [&](qsizetype unit) {
        return text[unit - 1].isLowSurrogate() && unit > 1 ? QChar::surrogateToUcs4(text[unit - 2], text[unit - 1])
                                                           : char32_t(text[unit - 1].unicode());
    };
    for (qsizetype unit = 0; unit < text.size(); ++unit) {
        shaper.text_ += text[unit];
        const bool joiner = text[unit] == ZeroWidthJoiner || text[unit] == ZeroWidthNonJoiner;
        if (!joiner || unit == 0)
            continue;
        // Whatever follows that does not go the letter's way takes the joiner with it: the end of the text, a mark
        // that steers the order, a space or a letter of the other direction.
        const char32_t letter = letterBefore(unit);
        const std::optional<QChar> mark = MarkOfTheClassOf(letter);
        const bool leftAlone = unit + 1 == text.size() || Shaping::IsSteering(text[unit + 1].unicode()) ||
                               QChar::direction(letterAt(unit + 1)) != QChar::direction(letter);
        if (!mark || !leftAlone)
            continue;
        shaper.text_ += *mark;
        shaper.added_.push_back(int(unit + 1));
    }
    return shaper;
}

int ShaperText::ToShaper(int place) const
{
    return place + int(std::ranges::upper_bound(added_, place) - added_.begin());
}

int ShaperText::FromShaper(int place) const
{
    // The k-th mark stands at the shaper's place added_[k] + k.
    int before = 0;
    while (before < std::ssize(added_) && added_[std::size_t(before)] + before < place)
        ++before;
    return place - before;
}

const PlacedRun* PlacedLine::RunOf(int unit) const
{
    const auto after =
        std::ranges::upper_bound(inReadingOrder, unit, {}, [&](int run) { return runs[std::size_t(run)].start; });
    if (after == inReadingOrder.begin())
        return nullptr;
    const PlacedRun& run = runs[std::size_t(*std::prev(after))];
    return unit < run.end ? &run : nullptr;
}

double LeftOf(const QTextLayout& layout, int line, int start, int end)
{
    double left = std::numeric_limits<double>::quiet_NaN();
    for (const QGlyphRun& run : layout.lineAt(line).glyphRuns(start, end - start))
        for (const QPointF& place : run.positions())
            left = std::isnan(left) ? place.x() : std::min(left, place.x());
    return left;
}

namespace {

/// Units that the shaper is handed but draws as nothing, wherever it puts them.
bool IsInvisible(QChar unit)
{
    return Shaping::IsSteering(unit.unicode()) || unit == ZeroWidthJoiner || unit == ZeroWidthNonJoiner;
}

/// Where the shaper drew a run of a line: from the left, and how wide.
struct Drawn {
    double x = 0;
    double width = 0;
    bool drawn = false;
    /// Whether the shaper drew it in one stretch, starting from the side on which its reading starts.
    bool whole = true;
};

/// Where the shaper drew each of the runs `[start, end)` of a line, in units of the layout's own text. Only the
/// places of the glyphs are taken from the shaper: a run ends where the next glyph of the line begins, or the line
/// ends. (The shaper's boxes of glyph runs are wrong for part of a run that reads from the right.)
std::vector<Drawn> MeasureRuns(const QTextLayout& layout, int lineIndex, bool checkOrder,
                               const std::vector<Shaping::DrawnLine::Run>& runs)
{
    const QTextLine line = layout.lineAt(lineIndex);
    const QString& text = layout.text();
    std::vector<Drawn> drawn(runs.size());
    /// Each glyph's place, and the run it draws.
    std::vector<std::pair<double, int>> glyphs;
    std::vector<double> firstLetter(runs.size(), 0);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        auto start = int(runs[r].start), end = int(runs[r].end);
        while (start < end && IsInvisible(text[start]))
            ++start;
        while (end > start && IsInvisible(text[end - 1]))
            --end;
        if (start == end)
            continue;
        for (const QGlyphRun& run : line.glyphRuns(start, end - start))
            for (const QPointF& place : run.positions())
                glyphs.emplace_back(place.x(), int(r));
        // Reading starts with the first letter, so its glyph stands at that end of the run.
        bool any = false;
        for (const QGlyphRun& run : checkOrder ? line.glyphRuns(start, 1) : QList<QGlyphRun>())
            for (const QPointF& place : run.positions()) {
                firstLetter[r] = !any                   ? place.x()
                                 : runs[r].fromTheRight ? std::max(firstLetter[r], place.x())
                                                        : std::min(firstLetter[r], place.x());
                any = true;
            }
    }
    if (glyphs.empty())
        return drawn;
    std::ranges::sort(glyphs);
    const double lineEnd = glyphs.front().first + line.horizontalAdvance();
    std::vector<int> count(runs.size(), 0);
    std::vector<std::size_t> firstAt(runs.size(), glyphs.size()), lastAt(runs.size(), 0);
    for (std::size_t g = 0; g < glyphs.size(); ++g) {
        const auto r = std::size_t(glyphs[g].second);
        ++count[r];
        firstAt[r] = std::min(firstAt[r], g);
        lastAt[r] = g;
    }
    for (std::size_t r = 0; r < runs.size(); ++r) {
        if (count[r] == 0)
            continue;
        Drawn& run = drawn[r];
        run.drawn = true;
        run.x = glyphs[firstAt[r]].first;
        const double right = lastAt[r] + 1 < glyphs.size() ? glyphs[lastAt[r] + 1].first : lineEnd;
        run.width = right - run.x;
        const double readingStart = runs[r].fromTheRight ? glyphs[lastAt[r]].first : run.x;
        run.whole = int(lastAt[r] - firstAt[r]) + 1 == count[r] &&
                    (!checkOrder || std::abs(firstLetter[r] - readingStart) < Touching);
    }
    return drawn;
}

} // namespace

std::vector<PlacedLine> PlaceRuns(const QTextLayout& layout, const QString& text, const ShaperText& shaper,
                                  bool rightToLeft, float align, double width, const AloneLayout& layOutAlone)
{
    std::vector<PlacedLine> lines;
    const Shaping::Paragraph ordered(text, rightToLeft);
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine cut = layout.lineAt(k);
        const int first = shaper.FromShaper(cut.textStart());
        const int end = std::min(shaper.FromShaper(cut.textStart() + cut.textLength()), int(text.size()));
        Shaping::DrawnLine drawn = ordered.Line(first, end);
        PlacedLine line{.index = k, .firstUnit = first, .endUnit = end, .levels = std::move(drawn.levels)};

        // The white space that ends a line before a break is where reading goes on to the next line: it is not drawn
        // and takes no room.
        int hanging = end;
        while (k + 1 < layout.lineCount() && hanging > first && text[hanging - 1].isSpace())
            --hanging;
        std::vector<Shaping::DrawnLine::Run> measured;
        for (const Shaping::DrawnLine::Run& piece : drawn.runs)
            measured.push_back({shaper.ToShaper(int(piece.start)),
                                shaper.ToShaper(int(std::clamp<qsizetype>(hanging, piece.start, piece.end))),
                                piece.fromTheRight});
        // Where the shaper drew the line as the game orders it, it is drawn as the shaper drew it: only a line with
        // runs to move is asked whether each run reads from the side where it starts.
        std::vector<Drawn> shaped = MeasureRuns(layout, k, false, measured);
        bool inPlace = true;
        double next = std::numeric_limits<double>::quiet_NaN();
        for (const Drawn& run : shaped) {
            inPlace = inPlace && run.whole && (!run.drawn || std::isnan(next) || std::abs(run.x - next) < Touching);
            next = run.drawn ? run.x + run.width : next;
        }
        if (!inPlace)
            shaped = MeasureRuns(layout, k, true, measured);
        double x = 0;
        for (std::size_t r = 0; r < drawn.runs.size(); ++r) {
            const Shaping::DrawnLine::Run& piece = drawn.runs[r];
            PlacedRun run{.start = int(piece.start), .end = int(piece.end), .fromTheRight = piece.fromTheRight};
            Drawn at = shaped[r];
            // A run that the shaper drew in pieces, or turned the other way, cannot be cut out of its line whole.
            if (!at.whole) {
                const int drawnEnd = int(std::clamp<qsizetype>(hanging, piece.start, piece.end));
                run.alone = layOutAlone(run.start, drawnEnd, run.fromTheRight);
                at =
                    MeasureRuns(run.alone->layout, 0, false, {{1, 1 + drawnEnd - run.start, run.fromTheRight}}).front();
            }
            run.x = x;
            run.width = at.width;
            run.shift = at.drawn ? x - at.x : std::numeric_limits<double>::quiet_NaN();
            x += run.width;
            line.runs.push_back(std::move(run));
        }
        line.width = x;
        const double left = (width - line.width) * align;
        // A run of marks alone draws nothing, and goes wherever the line goes.
        const auto drawnRun =
            std::ranges::find_if(line.runs, [](const PlacedRun& run) { return !std::isnan(run.shift); });
        const double common = drawnRun == line.runs.end() ? 0 : drawnRun->shift;
        for (PlacedRun& run : line.runs) {
            run.shift = (std::isnan(run.shift) ? common : run.shift) + left;
            run.x += left;
            line.movedAsOne = line.movedAsOne && !run.alone && std::abs(run.shift - common - left) < 0.01;
        }
        line.inReadingOrder.resize(line.runs.size());
        std::iota(line.inReadingOrder.begin(), line.inReadingOrder.end(), 0);
        std::ranges::sort(line.inReadingOrder, {}, [&](int run) { return line.runs[std::size_t(run)].start; });
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace skyvale::text
