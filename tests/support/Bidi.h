#pragma once

#include <QStringList>

#include <vector>

/// How a paragraph must be drawn, worked out with nothing but the bidirectional algorithm's own library calls: levels
/// over the whole paragraph, then each line reordered by itself. The game's texts are held against it.
namespace skyvale::Bidi {

/// `paragraph` in reading order, broken where `lineStarts` (indices into it, the first one 0) say: each line as a
/// left-to-right reader sees it, brackets mirrored, without white space at its ends.
QStringList ExpectedLines(const QString& paragraph, const std::vector<int>& lineStarts, bool rightToLeft = true);

/// The same lines as they are drawn, for comparison with `ExpectedLines`.
QStringList Trimmed(QStringList lines);

} // namespace skyvale::Bidi
