#include "engine/media/Shaping.h"

#include <QStringList>
#include <fribidi.h>

#include <algorithm>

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

QString ShapeLine(const QString& line)
{
    if (!HasRightToLeftLetters(line))
        return line;
    const QList<uint> logical = line.toUcs4();
    QList<uint> visual(logical.size());
    auto length = FriBidiStrIndex(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (!fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr))
        return line;
    // Besides the direction marks, this drops the filler that each ligature leaves behind.
    length = fribidi_remove_bidi_marks(visual.data(), length, nullptr, nullptr, nullptr);
    QString shaped;
    for (const char32_t letter : visual.first(std::max(length, 0)))
        shaped += QChar::fromUcs4(letter);
    return shaped;
}

} // namespace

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
        line = ShapeLine(line);
    return lines.join(u'\n');
}

} // namespace skyvale::Shaping
