#include "engine/media/Emoji.h"
#include "engine/media/EmojiPictures.h"
#include "support/Testing.h"

namespace skyvale {
namespace {

using Ranges = std::vector<std::pair<qsizetype, qsizetype>>;

TEST(Emoji, EachClusterTakesThePresentationUnicodeGivesIt)
{
    const std::pair<QString, bool> cases[] = {
        {"😀", true},
        {"👍🏽", true},
        {"☝🏽", true}, // a skin tone on a symbol that is text by itself
        {"🏳️‍🌈", true},
        {"🏳‍🌈", true}, // without the selector a phone still joins them
        {"❤️‍🔥", true},
        {"🏳️‍⚧️", true},
        {"1️⃣", true},
        {"#️⃣", true},
        {"1\u20E3", true},
        {"🇸🇦", true},
        {"🇸", true},
        {"👨‍👩‍👧", true},
        {"🏴󠁧󠁢󠁳󠁣󠁴󠁿", true},
        {"\u2665\uFE0F", true},
        {"\u00A9\uFE0F", true},
        {"\u231A", true},
        {"\u2665", false},
        {"\u2640", false},
        {"\u26A0", false},
        {"\u25B6", false},
        {"\u2194", false},
        {"\u263A", false},
        {"\u00A9", false},
        {"\u263A\uFE0E", false},
        {"\u231A\uFE0E", false},
        {"\u2665\u200D", false},
        {"1", false},
        {"a", false},
        {"ه\u200D", false},
        {"ب", false},
        {"", false},
    };
    for (const auto& [cluster, emoji] : cases) {
        EXPECT_EQ(Emoji::IsEmojiPresentation(cluster), emoji) << cluster.toStdString();
        // Each case is one cluster, so it is a single range of the whole or none.
        EXPECT_EQ(Emoji::EmojiClusters(cluster), (emoji ? Ranges{{0, cluster.size()}} : Ranges{}))
            << cluster.toStdString();
    }
}

TEST(Emoji, GivesTheColourFontTheUnitsOfTheEmojiClustersAlone)
{
    const QString pride = "🏳️‍🌈", keycap = "1️⃣", thumb = "👍🏽";
    const QString line = "Hi ♥ " + pride + " علي " + keycap + "!";
    const qsizetype prideAt = line.indexOf(pride), keycapAt = line.indexOf(keycap);
    EXPECT_EQ(Emoji::EmojiClusters(line),
              (Ranges{{prideAt, prideAt + pride.size()}, {keycapAt, keycapAt + keycap.size()}}));
    // Clusters side by side make one range, and a text symbol between them parts them.
    EXPECT_EQ(Emoji::EmojiClusters(thumb + "😀♥" + keycap),
              (Ranges{{0, thumb.size() + 2}, {thumb.size() + 3, thumb.size() + 3 + keycap.size()}}));
    EXPECT_EQ(Emoji::EmojiClusters(u"Ann علي 12 #3 © ®"), Ranges{});
}

} // namespace
} // namespace skyvale

namespace skyvale {
namespace {

TEST(EmojiPictures, AreKeptUpToTheirBytesAndTheLeastRecentlyDrawnGoFirst)
{
    EmojiPictures& emoji = EmojiPictures::Here();
    const qint64 smile = emoji.Picture("😀", 28, 2).cacheKey();
    const qint64 wave = emoji.Picture("👋", 28, 2).cacheKey();
    // Large ones, each a new size, while the smile keeps being drawn.
    for (int size = 100; size < 200; ++size) {
        emoji.Picture("🎉", size, 3);
        EXPECT_EQ(emoji.Picture("😀", 28, 2).cacheKey(), smile) << size;
        EXPECT_LE(emoji.KeptBytesNow(), EmojiPictures::KeptBytes);
    }
    EXPECT_NE(emoji.Picture("👋", 28, 2).cacheKey(), wave);
}

} // namespace
} // namespace skyvale
