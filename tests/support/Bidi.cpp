/*
 * Lays out a paragraph with FriBidi and returns its lines in visual order. Character types,
 * brackets and embedding levels are worked out once for the whole paragraph, since a line's levels
 * can depend on text outside it; each line is then reordered by itself. `Trimmed` brings the texts
 * to be compared into the same shape.
 */
#include "support/Bidi.h"

#include <fribidi.h>

namespace skyvale::Bidi {

QStringList ExpectedLines(const QString& paragraph, const std::vector<int>& lineStarts, bool rightToLeft)
{
    // Every test text is in the basic plane, so a unit is a letter.
    std::vector<FriBidiChar> letters;
    for (const QChar unit : paragraph)
        letters.push_back(unit.unicode());
    const auto length = FriBidiStrIndex(letters.size());
    std::vector<FriBidiCharType> types(letters.size());
    std::vector<FriBidiBracketType> brackets(letters.size());
    std::vector<FriBidiLevel> levels(letters.size());
    fribidi_get_bidi_types(letters.data(), length, types.data());
    fribidi_get_bracket_types(letters.data(), length, types.data(), brackets.data());
    FriBidiParType direction = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Zero means failure. The empty list returned then matches no drawn text.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()))
        return {};
    // The letters are left as they are: joining them is the font's work.
    fribidi_shape_mirroring(levels.data(), length, letters.data());
    const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT;

    QStringList lines;
    for (std::size_t k = 0; k < lineStarts.size(); ++k) {
        const auto start = FriBidiStrIndex(lineStarts[k]);
        // A line ends where the next begins, and the last one at the end of the paragraph: starts
        // 0 and 5 in 9 letters give 0 to 5 and 5 to 9.
        const FriBidiStrIndex end = k + 1 < lineStarts.size() ? FriBidiStrIndex(lineStarts[k + 1]) : length;
        // Reordering works in place, so every line starts from fresh copies of the letters and
        // levels.
        std::vector<FriBidiChar> visual = letters;
        std::vector<FriBidiLevel> lineLevels = levels;
        if (!fribidi_reorder_line(flags, types.data(), end - start, start, direction, lineLevels.data(), visual.data(),
                                  nullptr))
            return {};
        std::vector<FriBidiChar> line(visual.begin() + start, visual.begin() + end);
        // Direction marks steer the layout but aren't drawn. The call closes the gaps they leave
        // and returns the new length.
        line.resize(std::size_t(
            fribidi_remove_bidi_marks(line.data(), FriBidiStrIndex(line.size()), nullptr, nullptr, nullptr)));
        QString text;
        for (const FriBidiChar letter : line)
            text += QChar(char16_t(letter));
        lines << text.trimmed();
    }
    return lines;
}

QStringList Trimmed(QStringList lines)
{
    for (QString& line : lines)
        line = line.trimmed();
    return lines;
}

} // namespace skyvale::Bidi
