#include "engine/media/Shaping.h"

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
    return (unit >= u'\uFB50' && unit <= u'\uFDEF') || (unit >= u'\uFE70' && unit <= u'\uFEFC');
}

/// A letter of the Arabic alphabet as it is typed, bar the lone hamza: that is the only one that shaping leaves.
bool IsUnshapedLetter(QChar unit)
{
    constexpr char16_t AlefWithMadda = 0x0622, Ghain = 0x063A, Feh = 0x0641, Yeh = 0x064A;
    return (unit >= AlefWithMadda && unit <= Ghain) || (unit >= Feh && unit <= Yeh);
}

bool IsRightToLeft(uint letter)
{
    return FRIBIDI_IS_RTL(fribidi_get_bidi_type(letter));
}

/// Marks that steer the order and fillers that a ligature leaves behind: they have done their work once the line is in
/// display order, and a renderer would only turn the line again for them.
bool IsSteering(FriBidiChar letter)
{
    constexpr FriBidiChar ArabicLetterMark = 0x061C, LeftToRightMark = 0x200E, RightToLeftMark = 0x200F;
    const FriBidiCharType type = fribidi_get_bidi_type(letter);
    return FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type) || letter == ArabicLetterMark ||
           letter == LeftToRightMark || letter == RightToLeftMark;
}

constexpr FriBidiFlags Flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

} // namespace

static_assert(sizeof(FriBidiCharType) == sizeof(std::uint32_t) && sizeof(FriBidiLevel) == sizeof(signed char) &&
              sizeof(FriBidiParType) == sizeof(std::uint32_t));

Paragraph::Paragraph(const QString& text, bool rightToLeft)
    : direction_(rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR)
{
    for (qsizetype unit = 0; unit < text.size(); ++unit) {
        unitOf_.push_back(int(unit));
        const bool pair = text[unit].isHighSurrogate() && unit + 1 < text.size() && text[unit + 1].isLowSurrogate();
        letters_.push_back(pair ? QChar::surrogateToUcs4(text[unit], text[unit + 1]) : text[unit].unicode());
        unit += pair ? 1 : 0;
    }
    unitOf_.push_back(int(text.size()));

    const auto length = FriBidiStrIndex(letters_.size());
    types_.resize(letters_.size());
    levels_.resize(letters_.size());
    std::vector<FriBidiBracketType> brackets(letters_.size());
    std::vector<FriBidiArabicProp> joining(letters_.size());
    fribidi_get_bidi_types(letters_.data(), length, types_.data());
    fribidi_get_bracket_types(letters_.data(), length, types_.data(), brackets.data());
    auto direction = FriBidiParType(direction_);
    if (!fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), length, &direction, levels_.data()))
        std::ranges::fill(levels_, rightToLeft ? 1 : 0);
    // Letters join within a word, and the paragraph is shaped whole before any line is taken out of it.
    fribidi_get_joining_types(letters_.data(), length, joining.data());
    fribidi_join_arabic(types_.data(), length, levels_.data(), joining.data());
    fribidi_shape(Flags, levels_.data(), length, joining.data(), letters_.data());
}

DrawnLine Paragraph::Line(qsizetype start, qsizetype end) const
{
    const auto first = std::ranges::lower_bound(unitOf_, int(start)) - unitOf_.begin();
    const auto last = std::max(std::ranges::lower_bound(unitOf_, int(end)) - unitOf_.begin(), first);
    const auto length = FriBidiStrIndex(last - first);

    std::vector<FriBidiChar> visual(letters_.begin() + first, letters_.begin() + last);
    std::vector<FriBidiLevel> levels(levels_.begin() + first, levels_.begin() + last);
    std::vector<FriBidiStrIndex> map(visual.size());
    std::iota(map.begin(), map.end(), FriBidiStrIndex(first));
    // The line is handed over as a paragraph of its own that starts at its first letter; its levels are the whole
    // paragraph's, so nothing is resolved again.
    if (length > 0 && !fribidi_reorder_line(Flags, types_.data() + first, length, 0, FriBidiParType(direction_),
                                            levels.data(), visual.data(), map.data()))
        std::iota(map.begin(), map.end(), FriBidiStrIndex(first));

    DrawnLine line;
    for (std::size_t at = 0; at < visual.size(); ++at) {
        if (IsSteering(visual[at]))
            continue;
        const auto logical = std::size_t(map[at]);
        const auto letter = char32_t(visual[at]);
        const QString units = QString::fromUcs4(&letter, 1);
        for (qsizetype unit = 0; unit < units.size(); ++unit) {
            line.source.push_back(unitOf_[logical] + int(unit));
            line.fromTheRight.push_back(FRIBIDI_LEVEL_IS_RTL(levels[logical - first]));
        }
        line.text += units;
    }
    return line;
}

bool HasRightToLeftLetters(const QString& text)
{
    return std::ranges::any_of(text.toUcs4(), IsRightToLeft);
}

bool IsShaped(const QString& text)
{
    return std::ranges::any_of(text, IsPresentationForm) && std::ranges::none_of(text, IsUnshapedLetter);
}

QString Respell(QString text, bool showTashkeel, bool useHinduNumbers)
{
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
        if (HasRightToLeftLetters(line))
            line = Paragraph(line, true).Line(0, line.size()).text;
    return lines.join(u'\n');
}

} // namespace skyvale::Shaping
