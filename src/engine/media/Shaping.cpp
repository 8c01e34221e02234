/*
 * Puts text that mixes directions into the order in which it is drawn, and writes that order down
 * with override marks that a renderer obeys. A Paragraph resolves the levels once for the whole
 * text; Line then cuts out and orders one line, Trimmed may take the spaces off its ends, and
 * Encoded writes it. ShapeArabic runs this for each line that needs it, and EncodedAsSeen turns
 * the result into plain letters from left to right. Positions in a DrawnLine are UTF-16 units of
 * the paragraph's text, while fribidi works on code points, and `unitOf_` leads from one to the
 * other.
 */
#include "engine/media/Shaping.h"

#include "engine/media/Clusters.h"

#include <QStringList>
#include <fribidi.h>

#include <algorithm>
#include <numeric>

namespace skyvale::Shaping {
namespace {

constexpr char16_t ArabicIndicZero = 0x0660;

bool IsTashkeel(QChar unit)
{
    constexpr char16_t Fathatan = 0x064B, WavyHamzaBelow = 0x065F, SuperscriptAlef = 0x0670;
    return (unit >= Fathatan && unit <= WavyHamzaBelow) || unit == SuperscriptAlef;
}

bool IsPresentationForm(QChar unit)
{
    // The second range stops at U+FEFC, so a byte order mark, U+FEFF, does not make a text look
    // shaped.
    return (unit >= u'\uFB50' && unit <= u'\uFDEF') || (unit >= u'\uFE70' && unit <= u'\uFEFC');
}

/// A letter of the Arabic alphabet as it is typed, bar the lone hamza: that is the only one that shaping leaves.
bool IsUnshapedLetter(QChar unit)
{
    // The gap between the two ranges leaves out the tatweel, U+0640, which shaped text may hold as
    // well.
    constexpr char16_t AlefWithMadda = 0x0622, Ghain = 0x063A, Feh = 0x0641, Yeh = 0x064A;
    return (unit >= AlefWithMadda && unit <= Ghain) || (unit >= Feh && unit <= Yeh);
}

bool IsRightToLeft(uint letter)
{
    return FRIBIDI_IS_RTL(fribidi_get_bidi_type(letter));
}

using namespace Marks;

} // namespace

// A fribidi whose types have other widths stops the build here.
static_assert(sizeof(FriBidiCharType) == sizeof(std::uint32_t) && sizeof(FriBidiLevel) == sizeof(signed char) &&
              sizeof(FriBidiParType) == sizeof(std::uint32_t));

Paragraph::Paragraph(const QString& text, bool rightToLeft)
    : text_(text), direction_(rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR)
{
    // A letter, an emoji of two units and another letter make three code points with `unitOf_` 0,
    // 1, 3 and, from the closing entry below, 4. A lone surrogate counts as a code point of its
    // own.
    for (qsizetype unit = 0; unit < text.size(); ++unit) {
        unitOf_.push_back(int(unit));
        const bool pair = text[unit].isHighSurrogate() && unit + 1 < text.size() && text[unit + 1].isLowSurrogate();
        letters_.push_back(pair ? QChar::surrogateToUcs4(text[unit], text[unit + 1]) : text[unit].unicode());
        unit += pair ? 1 : 0;
    }
    // With the text's end as a last entry, `unitOf_[letter + 1]` is the end of any letter, the
    // last one too.
    unitOf_.push_back(int(text.size()));

    const auto length = FriBidiStrIndex(letters_.size());
    types_.resize(letters_.size());
    levels_.resize(letters_.size());
    std::vector<FriBidiBracketType> brackets(letters_.size());
    fribidi_get_bidi_types(letters_.data(), length, types_.data());
    fribidi_get_bracket_types(letters_.data(), length, types_.data(), brackets.data());
    auto direction = FriBidiParType(direction_);
    if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), length, &direction, levels_.data()))
        std::ranges::fill(levels_, rightToLeft ? 1 : 0);
    // A joiner or a modifier can be given another level than the letter it belongs to, and would split its cluster.
    // Where a line ends, it would be taken for white space and moved to the line's end, so for ordering a line it
    // counts as the letter it belongs to.
    const std::vector<qsizetype> clusters = Clusters::Bounds(text);
    for (std::size_t letter = 0, cluster = 0; letter < letters_.size(); ++letter) {
        while (clusters[cluster + 1] <= unitOf_[letter])
            ++cluster;
        // The letter before has already taken its cluster's values, so the first letter's level
        // and type pass along however many marks follow it.
        if (unitOf_[letter] > clusters[cluster]) {
            levels_[letter] = levels_[letter - 1];
            types_[letter] = types_[letter - 1];
        }
    }
}

DrawnLine Paragraph::Line(qsizetype start, qsizetype end) const
{
    // A place inside a surrogate pair moves on to the next letter, for the start and the end
    // alike, so two lines that meet there neither share the pair nor lose it. `start` must lie
    // within the text or at its end; an `end` before it gives an empty line.
    const auto first = std::ranges::lower_bound(unitOf_, int(start)) - unitOf_.begin();
    const auto last = std::max(std::ranges::lower_bound(unitOf_, int(end)) - unitOf_.begin(), first);
    const auto length = FriBidiStrIndex(last - first);

    // A copy, because fribidi resets the levels of white space at the line's end in place, and the
    // next line needs the paragraph's own.
    std::vector<FriBidiLevel> levels(levels_.begin() + first, levels_.begin() + last);
    std::vector<FriBidiStrIndex> map(levels.size());
    // The map holds places in the whole paragraph, not in the line, hence the start at `first`.
    // After reordering, `map[at]` is the letter drawn at place `at` from the left.
    std::iota(map.begin(), map.end(), FriBidiStrIndex(first));
    // The line is handed over as a paragraph of its own that starts at its first letter; its levels are the whole
    // paragraph's, so nothing is resolved again. Without flags, every run is turned whole, clusters included, so that
    // each stands in the map as one stretch of letters.
    if (length > 0 && !fribidi_reorder_line(0, types_.data() + first, length, 0, FriBidiParType(direction_),
                                            levels.data(), nullptr, map.data()))
        std::iota(map.begin(), map.end(), FriBidiStrIndex(first));

    DrawnLine line;
    const qsizetype firstUnit = unitOf_[std::size_t(first)];
    line.levels.resize(std::size_t(unitOf_[std::size_t(last)] - firstUnit));
    // Both units of a surrogate pair get their letter's level.
    for (auto letter = first; letter < last; ++letter) {
        for (int unit = unitOf_[std::size_t(letter)]; unit < unitOf_[std::size_t(letter) + 1]; ++unit)
            line.levels[std::size_t(unit - firstUnit)] = levels[std::size_t(letter - first)];
    }
    for (std::size_t at = 0; at < map.size(); ++at) {
        const auto letter = std::size_t(map[at]);
        const bool fromTheRight = FRIBIDI_LEVEL_IS_RTL(levels[letter - std::size_t(first)]);
        const std::size_t previous = at > 0 ? std::size_t(map[at - 1]) : 0;
        // Letters join the last run while they go the same way and follow on without a gap. With
        // one unit each, the map 0, 1, 4, 3, 2, whose last three run from the right, gives the
        // runs [0, 2) and [2, 5): the first grows at its end, the second at its start.
        if (at > 0 && line.runs.back().fromTheRight == fromTheRight &&
            previous == (fromTheRight ? letter + 1 : letter - 1)) {
            DrawnLine::Run& run = line.runs.back();
            (fromTheRight ? run.start : run.end) = fromTheRight ? unitOf_[letter] : unitOf_[letter + 1];
        } else {
            line.runs.push_back({unitOf_[letter], unitOf_[letter + 1], fromTheRight});
        }
    }
    return line;
}

// Works on the edges as drawn: the left edge of a run from the right is its end in the text, so
// [2, 6) with a space at 5 becomes [2, 5) there. A run of nothing but spaces is dropped and the
// next one is trimmed; a line of spaces ends with no runs. The line's levels stay as they were.
DrawnLine Paragraph::Trimmed(DrawnLine line) const
{
    const auto isSpace = [&](qsizetype unit) { return text_[unit].isSpace(); };
    while (!line.runs.empty()) {
        DrawnLine::Run& left = line.runs.front();
        if (left.fromTheRight)
            while (left.end > left.start && isSpace(left.end - 1))
                --left.end;
        else
            while (left.start < left.end && isSpace(left.start))
                ++left.start;
        if (left.start < left.end)
            break;
        line.runs.erase(line.runs.begin());
    }
    while (!line.runs.empty()) {
        DrawnLine::Run& right = line.runs.back();
        if (right.fromTheRight)
            while (right.start < right.end && isSpace(right.start))
                ++right.start;
        else
            while (right.end > right.start && isSpace(right.end - 1))
                --right.end;
        if (right.start < right.end)
            break;
        line.runs.pop_back();
    }
    return line;
}

QString Paragraph::Encoded(const DrawnLine& line) const
{
    // Marks that steer direction are left out, as one from the text would upset the overrides
    // written here.
    const auto append = [&](QString& encoded, qsizetype start, qsizetype end) {
        for (const char32_t letter : QStringView(text_).mid(start, end - start).toUcs4())
            if (!IsSteering(letter))
                encoded += QString::fromUcs4(&letter, 1);
    };
    // Holds the whole line from left to right, so that the renderer keeps the runs in the order
    // given. IsInDisplayOrder knows an encoded text by this mark.
    QString encoded(LeftToRightOverride);
    for (const DrawnLine::Run& run : line.runs) {
        if (!run.fromTheRight) {
            append(encoded, run.start, run.end);
            continue;
        }
        // Spaces at the ends of a run stand outside its override, where they are drawn: a renderer would move a space
        // that ends the text of a line to the line's end.
        qsizetype first = run.start;
        // In a run of spaces alone `first` reaches the end, so nothing goes into an override and
        // the spaces are written once, by the last step.
        qsizetype last = run.end;
        while (first < last && text_[first].isSpace())
            ++first;
        while (last > first && text_[last - 1].isSpace())
            --last;
        QString turned;
        // What ends the run in the text is drawn at its left, so it is written first, and the
        // spaces that begin the run are written last.
        append(turned, last, run.end);
        std::ranges::reverse(turned);
        encoded += turned;
        if (first < last) {
            encoded += RightToLeftOverride;
            // The letters stay in the order in which they were typed, and the override turns them,
            // so the renderer can still join them.
            append(encoded, first, last);
            // A renderer would let a joiner at the end of the override go with what follows, away from its letter.
            if (encoded.endsWith(ZeroWidthJoiner) || encoded.endsWith(ZeroWidthNonJoiner))
                encoded += RightToLeftMark;
            encoded += PopDirectionalFormatting;
        }
        turned.clear();
        append(turned, run.start, first);
        std::ranges::reverse(turned);
        encoded += turned;
    }
    return encoded;
}

bool IsSteering(char32_t letter)
{
    const FriBidiCharType type = fribidi_get_bidi_type(letter);
    // The three marks are compared by value because their bidi types are those of ordinary strong
    // letters.
    return FRIBIDI_IS_EXPLICIT(type) || FRIBIDI_IS_ISOLATE(type) || letter == ArabicLetterMark.unicode() ||
           letter == LeftToRightMark.unicode() || letter == RightToLeftMark.unicode();
}

QString AsSeen(QStringView run)
{
    const std::vector<qsizetype> clusters = Clusters::Bounds(run);
    QString seen;
    // Goes through the clusters from last to first but through each one forwards, so a vowel mark
    // still follows its letter. The last bound is the text's end, and an empty run has no other,
    // so nothing is read for it.
    for (std::size_t cluster = clusters.size() - 1; cluster-- > 0;) {
        for (const char32_t letter : run.mid(clusters[cluster], clusters[cluster + 1] - clusters[cluster]).toUcs4()) {
            // A bracket in a run from the right is drawn turned round, so `(` is seen as `)`.
            const char32_t mirrored = QChar::mirroredChar(letter);
            if (!IsSteering(letter))
                seen += QString::fromUcs4(&mirrored, 1);
        }
    }
    return seen;
}

QString EncodedAsSeen(QStringView line)
{
    QString seen;
    for (qsizetype at = 0; at < line.size();) {
        if (line[at] == RightToLeftOverride) {
            // Encoded never nests overrides, so the first closing mark ends this one; without any,
            // it lasts to the line's end. The letters abc before an override that holds XYZ come
            // out as abcZYX.
            qsizetype end = line.indexOf(PopDirectionalFormatting, at);
            end = end < 0 ? line.size() : end;
            seen += AsSeen(line.mid(at + 1, end - at - 1));
            at = end + 1;
        } else {
            if (!IsSteering(line[at].unicode()))
                seen += line[at];
            ++at;
        }
    }
    return seen;
}

bool HasRightToLeftLetters(const QString& text)
{
    // Looks at code points, as some right-to-left scripts lie above U+FFFF and would be missed
    // unit by unit.
    return std::ranges::any_of(text.toUcs4(), IsRightToLeft);
}

bool IsShaped(const QString& text)
{
    // One letter as typed is enough to say no, so a text that mixes both kinds still counts as
    // unshaped.
    return std::ranges::any_of(text, IsPresentationForm) && std::ranges::none_of(text, IsUnshapedLetter);
}

bool IsInDisplayOrder(const QString& text)
{
    return text.startsWith(LeftToRightOverride) || IsShaped(text);
}

QString Respell(QString text, bool showTashkeel, bool useHinduNumbers)
{
    // Removing units shifts what follows, so places in the typed text don't hold in the result.
    text.removeIf([&](QChar unit) { return unit == u'\r' || (!showTashkeel && IsTashkeel(unit)); });
    if (useHinduNumbers) {
        for (QChar& unit : text) {
            if (unit >= u'0' && unit <= u'9')
                unit = QChar(ArabicIndicZero + unit.digitValue());
        }
    }
    return text;
}

QString ShapeArabic(const QString& text, bool showTashkeel, bool useHinduNumbers)
{
    QStringList lines = Respell(text, showTashkeel, useHinduNumbers).split(u'\n');
    for (QString& line : lines)
        if (HasRightToLeftLetters(line)) {
            // The base direction is right to left even if the line begins with Latin letters.
            // Lines without right-to-left letters skip this and carry no marks.
            const Paragraph paragraph(line, true);
            line = paragraph.Encoded(paragraph.Line(0, line.size()));
        }
    return lines.join(u'\n');
}

} // namespace skyvale::Shaping
