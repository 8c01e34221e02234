#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace skyvale::Shaping {

/// One line of a paragraph as a left-to-right renderer must draw it.
struct DrawnLine {
    /// Shaped, with the direction marks and the fillers of ligatures left out.
    QString text;
    /// For each unit of `text`, the index in the paragraph of the unit it shows.
    std::vector<int> source;
    /// For each unit of `text`, whether it belongs to a run that reads from the right.
    std::vector<bool> fromTheRight;
};

/// A paragraph in reading order, ready to be drawn one line at a time. The direction of every word, number and mark
/// is settled over the whole paragraph, as a reader takes it in; only then is each line put into display order by
/// itself, so a neutral, a number or a hyphen next to a break keeps the direction that the whole sentence gives it.
class Paragraph {
public:
    Paragraph(const QString& text, bool rightToLeft);

    /// The units from `start` up to `end` of the paragraph, in display order: white space at the end of the line reads
    /// in the paragraph's direction, runs are turned by their level and brackets mirrored.
    DrawnLine Line(qsizetype start, qsizetype end) const;

private:
    std::vector<std::uint32_t> letters_;
    /// For each letter, the index of its first unit in the paragraph; one more at the end.
    std::vector<int> unitOf_;
    std::vector<std::uint32_t> types_;
    std::vector<signed char> levels_;
    std::uint32_t direction_ = 0;
};

/// Turns Arabic letters into their joined presentation forms and puts each line into the order in which a
/// left-to-right renderer must draw it. A line with any right-to-left letter reads from the right; any other keeps its
/// order. Vowel marks are dropped unless `showTashkeel`; `useHinduNumbers` writes digits as Arabic-Indic ones.
QString ShapeArabic(const QString& text, bool showTashkeel = false, bool useHinduNumbers = false);

/// The text with the vowel marks and digits that `ShapeArabic` would show, still in reading order.
QString Respell(QString text, bool showTashkeel, bool useHinduNumbers);
bool HasRightToLeftLetters(const QString& text);
/// Whether its Arabic is all in presentation forms. A typed text may hold one too, among its ordinary letters.
bool IsShaped(const QString& text);

} // namespace skyvale::Shaping
