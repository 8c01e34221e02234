#pragma once

// Which symbols a player expects in colour. A phone draws a heart, a warning sign or an arrow as text unless the
// player asked for the emoji, and draws a flag, a keycap, a skin tone or a family joined by zero-width joiners as one
// picture. The texts give the colour font exactly those grapheme clusters, whole, and every other cluster to a text
// font.

#include <QStringView>

#include <utility>
#include <vector>

namespace skyvale::Emoji {

/// Whether one grapheme cluster, as QTextBoundaryFinder cuts it, is drawn as an emoji: a symbol that is an emoji by
/// itself, any emoji symbol asked for with U+FE0F, a keycap, a flag, a skin tone, a sequence of emoji joined by
/// U+200D, or a black flag with tags. A cluster whose symbol is followed by U+FE0E is drawn as text, whatever it is.
bool IsEmojiPresentation(QStringView cluster);

/// The units `[start, end)` of the text that are drawn as emoji, in order, with neighbouring clusters in one range.
/// Linear in the text, and a text with no unit that can start an emoji is passed over at once.
std::vector<std::pair<qsizetype, qsizetype>> EmojiClusters(QStringView text);

} // namespace skyvale::Emoji
