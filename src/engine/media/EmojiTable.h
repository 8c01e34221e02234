#pragma once

// The emoji properties of code points, as Unicode's emoji data gives them. EmojiTable.cpp is written by
// tools/media/emoji-table.py; Emoji.cpp reads it.

#include <cstdint>
#include <span>

namespace skyvale::Emoji {

enum Property : std::uint8_t {
    /// A symbol that can be drawn as an emoji at all, given a selector.
    HasEmoji = 1,
    /// Drawn as an emoji even without a selector.
    HasEmojiPresentation = 2,
    /// Takes a skin tone.
    HasModifierBase = 4,
    /// Joins others into one picture with a zero-width joiner.
    HasExtendedPictographic = 8,
};

/// The code points from `first` to `last`, both included, which have every property in `properties`.
struct LetterRange {
    char32_t first;
    char32_t last;
    std::uint8_t properties;
};

/// Sorted and disjoint; a code point in no range has none of the properties.
extern const std::span<const LetterRange> Table;

} // namespace skyvale::Emoji
