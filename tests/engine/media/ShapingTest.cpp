#include "engine/media/Shaping.h"
#include "support/Testing.h"

#include <QRegularExpression>

#include <algorithm>

namespace skyvale {
namespace {

using Shaping::ShapeArabic;

/// Letters of one cluster each, turned as a right-to-left run is.
QString Turned(QString letters)
{
    std::ranges::reverse(letters);
    return letters;
}

/// What a left-to-right reader sees of a text that was put into display order.
QString Seen(const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = Shaping::EncodedAsSeen(line);
    return lines.join(u'\n');
}

TEST(Shaping, OrdersEachLineForDrawingAndKeepsEveryClusterWhole)
{
    const QString thumb = "👍🏽", family = "👨‍👩‍👧", shrug = "🤷‍♀️";
    const std::pair<QString, QString> cases[] = {
        {"سلام باب", Turned("باب") + " " + Turned("سلام")},
        {"سلام\r\n\nباب", Turned("سلام") + "\n\n" + Turned("باب")},
        {"Sky vale باب 12", "12 " + Turned("باب") + " Sky vale"},
        {"باب (سلام)!", "!(" + Turned("سلام") + ") " + Turned("باب")},
        {"باب 🙂", "🙂 " + Turned("باب")},
        {"علي " + thumb, thumb + " " + Turned("علي")},
        {"أنا " + family, family + " " + Turned("أنا")},
        {"Hi " + shrug + " علي", Turned("علي") + " " + shrug + " Hi"},
        {"Hello (you)!", "Hello (you)!"},
        {"", ""},
    };
    for (const auto& [text, seen] : cases) {
        const QString shaped = ShapeArabic(text);
        EXPECT_EQ(Seen(shaped), seen) << text.toStdString();
        // The letters themselves are left for the font to join, and the joiners of a cluster stay in it.
        EXPECT_EQ(QString(shaped).remove(QRegularExpression("[\u202A-\u202E\\s]")).size(),
                  QString(text).remove(QRegularExpression("\\s")).size())
            << text.toStdString();
    }
}

TEST(Shaping, VowelMarksAndDigitsFollowTheFlags)
{
    EXPECT_EQ(Seen(ShapeArabic("بَاب 10")), "10 " + Turned("باب"));
    EXPECT_EQ(Seen(ShapeArabic("بَاب 10", true, true)), "\u0661\u0660 " + Turned("باب") + "\u064E");
}

} // namespace
} // namespace skyvale
