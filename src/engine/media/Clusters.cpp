/*
 * Finds the grapheme clusters of a text, what a reader takes for single characters, as offsets in
 * UTF-16 units. An e with a combining accent after it is one cluster of two units.
 */
#include "engine/media/Clusters.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace skyvale::Clusters {

// Gives one offset more than there are clusters, the last being the text's size: "ab" gives 0, 1,
// 2 and an empty text just 0. Split and Count rely on this.
std::vector<qsizetype> Bounds(QStringView text)
{
    std::vector<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0 && at < text.size(); at = finder.toNextBoundary())
        bounds.push_back(at);
    bounds.push_back(text.size());
    return bounds;
}

QStringList Split(QStringView text)
{
    const std::vector<qsizetype> bounds = Bounds(text);
    QStringList clusters;
    clusters.reserve(qsizetype(bounds.size()) - 1);
    for (std::size_t each = 0; each + 1 < bounds.size(); ++each)
        clusters << text.sliced(bounds[each], bounds[each + 1] - bounds[each]).toString();
    return clusters;
}

qsizetype Count(QStringView text)
{
    return qsizetype(Bounds(text).size()) - 1;
}

// In e, combining accent, x, position 1 gives 0, while 2 is a boundary and stays. Positions
// outside the text are clamped first.
qsizetype StartOf(QStringView text, qsizetype at)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    at = std::clamp<qsizetype>(at, 0, text.size());
    finder.setPosition(at);
    if (finder.isAtBoundary())
        return at;
    // An empty text has no boundaries at all.
    const qsizetype start = finder.toPreviousBoundary();
    return start < 0 ? at : start;
}

qsizetype After(QStringView text, qsizetype at)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    // At the end of the text there is no next boundary, and `at` comes back unchanged.
    const qsizetype end = finder.toNextBoundary();
    return end < 0 ? at : end;
}

qsizetype Before(QStringView text, qsizetype at)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(at);
    // Likewise at the start, so stepping back from 0 stays at 0.
    const qsizetype start = finder.toPreviousBoundary();
    return start < 0 ? at : start;
}

} // namespace skyvale::Clusters
