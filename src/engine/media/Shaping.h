#pragma once

#include <QString>

namespace skyvale::Shaping {

/// Turns Arabic letters into their joined presentation forms and puts each line into the order in which a
/// left-to-right renderer must draw it. A line with any right-to-left letter reads from the right; any other keeps its
/// order. Vowel marks are dropped unless `showTashkeel`; `useHinduNumbers` writes digits as Arabic-Indic ones.
QString ShapeArabic(const QString& text, bool showTashkeel = false, bool useHinduNumbers = false);

} // namespace skyvale::Shaping
