#pragma once

// What a reader takes for one character: a letter with its vowel marks or accents, an emoji with its skin tone, a
// family or a profession joined by zero-width joiners, a flag, a keycap. Unicode calls these grapheme clusters. The
// game never shows, removes, counts or sends a piece of one, so whatever steps through a text, a key, a limit, a caret
// or the letters typed into an answer, steps by these and cuts nowhere else.

#include <QStringList>
#include <QStringView>

#include <vector>

namespace skyvale::Clusters {

/// Where each cluster of `text` starts, and then the text's end: one more place than there are clusters.
std::vector<qsizetype> Bounds(QStringView text);

/// The clusters of `text`, each as a text of its own.
QStringList Split(QStringView text);

/// How many clusters `text` holds: the letters that a player counts.
qsizetype Count(QStringView text);

/// The start of the cluster that holds unit `at`, which is `at` itself where a cluster starts; `at` is first kept
/// within the text.
qsizetype StartOf(QStringView text, qsizetype at);

/// The end of the cluster that starts at or holds `at`, or `at` at the text's end.
qsizetype After(QStringView text, qsizetype at);

/// The start of the cluster that ends at or holds `at`, or `at` at the text's start.
qsizetype Before(QStringView text, qsizetype at);

} // namespace skyvale::Clusters
