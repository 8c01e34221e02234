#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace skyvale::Shaping {

/// The marks that steer the order and the joining of letters, which the game's texts hand on to the shaper.
namespace Marks {
constexpr QChar ZeroWidthNonJoiner(0x200C), ZeroWidthJoiner(0x200D), LeftToRightMark(0x200E), RightToLeftMark(0x200F);
constexpr QChar ArabicLetterMark(0x061C);
constexpr QChar LeftToRightOverride(0x202D), RightToLeftOverride(0x202E), PopDirectionalFormatting(0x202C);
} // namespace Marks

/// One line of a paragraph in display order: runs of one direction each, from the left. A run keeps its letters in
/// reading order, so that the font's shaper joins them and keeps every cluster whole; whoever draws a run that reads
/// from the right turns it.
struct DrawnLine {
    struct Run {
        /// Units of the paragraph, in reading order.
        qsizetype start = 0;
        qsizetype end = 0;
        bool fromTheRight = false;
    };
    std::vector<Run> runs;
    /// For each unit of the line, its embedding level as the line is drawn: a run within another is one higher.
    std::vector<signed char> levels;
};

/// A paragraph in reading order, ready to be drawn one line at a time. The direction of every word, number and mark
/// is settled over the whole paragraph, as a reader takes it in; only then is each line put into display order by
/// itself, so a neutral, a number or a hyphen next to a break keeps the direction that the whole sentence gives it.
/// A grapheme cluster, such as an emoji with its skin tone or a family joined by zero-width joiners, always goes in
/// one piece.
class Paragraph {
public:
    Paragraph(const QString& text, bool rightToLeft);

    /// The units from `start` up to `end` of the paragraph, in display order: white space at the end of the line reads
    /// in the paragraph's direction, and runs are ordered by their level.
    DrawnLine Line(qsizetype start, qsizetype end) const;
    /// Without the white space at its left and right ends.
    DrawnLine Trimmed(DrawnLine line) const;
    /// The line for a renderer that orders by itself: it starts with a left-to-right override, and each run that
    /// reads from the right stands in reading order within a right-to-left override of its own, so that a renderer
    /// turns it and shapes it as the reader reads it.
    QString Encoded(const DrawnLine& line) const;

private:
    QString text_;
    std::vector<std::uint32_t> letters_;
    /// For each letter, the index of its first unit in the paragraph; one more at the end.
    std::vector<int> unitOf_;
    /// Once the levels are settled, each letter within a grapheme cluster takes the type of the cluster's first.
    std::vector<std::uint32_t> types_;
    std::vector<signed char> levels_;
    std::uint32_t direction_ = 0;
};

/// Marks that steer the order, which have done their work once a line is in display order.
bool IsSteering(char32_t letter);
/// A run that reads from the right as a left-to-right reader sees it: its clusters turned, each whole and in its own
/// order, and its brackets mirrored.
QString AsSeen(QStringView run);
/// A line as `Paragraph::Encoded` writes it, or any other line, as a left-to-right reader sees it.
QString EncodedAsSeen(QStringView line);

/// Puts each line into the order in which a left-to-right renderer must draw it, as `Paragraph::Encoded` does. A line
/// with any right-to-left letter reads from the right; any other keeps its order. Vowel marks are dropped unless
/// `showTashkeel`; `useHinduNumbers` writes digits as Arabic-Indic ones. The letters themselves are left for the
/// font's shaper to join, since many that players type have no presentation forms.
QString ShapeArabic(const QString& text, bool showTashkeel = false, bool useHinduNumbers = false);

/// The text with the vowel marks and digits that `ShapeArabic` would show, still in reading order.
QString Respell(QString text, bool showTashkeel, bool useHinduNumbers);
bool HasRightToLeftLetters(const QString& text);
/// Whether its Arabic is all in presentation forms. A typed text may hold one too, among its ordinary letters.
bool IsShaped(const QString& text);
/// Whether it is in display order already, as `ShapeArabic` or `Paragraph::Encoded` wrote it, or shaped elsewhere.
bool IsInDisplayOrder(const QString& text);

} // namespace skyvale::Shaping
