#pragma once

#include <QSizeF>
#include <QString>

namespace skyvale {

class Label;

/// Puts `text`, which is in reading order, into `output` as it must be drawn from left to right: broken into the lines
/// that `output` makes of it in `box`, each line shaped and in display order.
///
/// A paragraph without right-to-left letters stays as it is. So does a text with markup, whose tags would not survive
/// being reordered; the label orders that one itself.
void WriteRightToLeft(Label& output, QSizeF box, const QString& text, bool showTashkeel, bool useHinduNumbers);

} // namespace skyvale
