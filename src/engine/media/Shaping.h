#pragma once

#include <QString>

namespace skyvale::Shaping {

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
