// Tells a cluster drawn in colour from one drawn as text by Unicode's emoji data, so that the chat and the questions
// show a symbol as the phone that typed it did.

#include "engine/media/Emoji.h"

#include "engine/media/EmojiTable.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace skyvale::Emoji {
namespace {

constexpr char32_t TextSelector = 0xFE0E, EmojiSelector = 0xFE0F, Joiner = 0x200D, Keycap = 0x20E3;
constexpr char32_t LightSkin = 0x1F3FB, DarkSkin = 0x1F3FF;

std::uint8_t PropertiesOf(char32_t letter)
{
    const auto after = std::ranges::upper_bound(Table, letter, {}, &LetterRange::first);
    return after != Table.begin() && letter <= std::prev(after)->last ? std::prev(after)->properties : 0;
}

bool IsKeycapBase(char32_t letter)
{
    return (letter >= U'0' && letter <= U'9') || letter == U'#' || letter == U'*';
}

/// Below U+2000 the only emoji symbols are the keycap bases, © and ®, and a keycap needs U+20E3 after its base. Most
/// of what players type, Arabic included, has no other unit, and so no emoji.
bool IsHighOrSign(QChar unit)
{
    return unit.unicode() >= 0x2000 || unit == u'\u00A9' || unit == u'\u00AE';
}

/// The code points of a cluster one by one; a lone surrogate stands for itself.
class Letters {
public:
    explicit Letters(QStringView text) : text_(text) {}
    bool HasNext() const { return at_ < text_.size(); }
    /// The next code point, or 0 past the end.
    char32_t Next()
    {
        if (!HasNext())
            return 0;
        const QChar unit = text_[at_++];
        if (unit.isHighSurrogate() && HasNext() && text_[at_].isLowSurrogate())
            return QChar::surrogateToUcs4(unit, text_[at_++]);
        return unit.unicode();
    }

private:
    QStringView text_;
    qsizetype at_ = 0;
};

} // namespace

bool IsEmojiPresentation(QStringView cluster)
{
    Letters letters(cluster);
    const char32_t base = letters.Next(), second = letters.Next();
    if (second == TextSelector)
        return false;
    const std::uint8_t properties = PropertiesOf(base);
    if (properties & HasEmojiPresentation)
        return true;
    if ((properties & HasEmoji) && second == EmojiSelector)
        return true;
    // A keycap with U+FE0F in it is taken above, as its base is an emoji symbol.
    if (IsKeycapBase(base) && second == Keycap)
        return true;
    if ((properties & HasModifierBase) && second >= LightSkin && second <= DarkSkin)
        return true;
    // A picture joined to another, such as a white flag and a rainbow. A joiner after any other letter, as after an
    // Arabic one that keeps its joined form at the end of a word, makes no emoji.
    if (properties & HasExtendedPictographic) {
        for (char32_t previous = second; letters.HasNext();) {
            const char32_t letter = letters.Next();
            if (previous == Joiner && (PropertiesOf(letter) & HasExtendedPictographic))
                return true;
            previous = letter;
        }
    }
    return false;
}

std::vector<std::pair<qsizetype, qsizetype>> EmojiClusters(QStringView text)
{
    std::vector<std::pair<qsizetype, qsizetype>> ranges;
    if (std::ranges::none_of(text, IsHighOrSign))
        return ranges;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype start = 0, end; start < text.size(); start = end) {
        end = clusters.toNextBoundary();
        if (end < 0)
            break;
        const bool mayBeEmoji = IsHighOrSign(text[start]) || IsKeycapBase(text[start].unicode());
        if (!mayBeEmoji || !IsEmojiPresentation(text.sliced(start, end - start)))
            continue;
        if (!ranges.empty() && ranges.back().second == start)
            ranges.back().second = end;
        else
            ranges.emplace_back(start, end);
    }
    return ranges;
}

} // namespace skyvale::Emoji
