#include "engine/media/Shaping.h"
#include "support/Testing.h"

namespace skyvale {
namespace {

using Shaping::ShapeArabic;

const QString Salam = "\uFEE1\uFEFC\uFEB3";
const QString Bab = "\uFE8F\uFE8E\uFE91";

TEST(Shaping, JoinsLettersAndOrdersEachLineForDrawing)
{
    const std::pair<QString, QString> cases[] = {
        {"سلام باب", Bab + " " + Salam},
        {"سلام\r\n\nباب", Salam + "\n\n" + Bab},
        {"Sky vale باب 12", "12 " + Bab + " Sky vale"},
        {"باب (سلام)!", "!(" + Salam + ") " + Bab},
        {"باب 🙂", "🙂 " + Bab},
        {"Hello (you)!", "Hello (you)!"},
        {"", ""},
    };
    for (const auto& [text, shaped] : cases)
        EXPECT_EQ(ShapeArabic(text), shaped);
}

TEST(Shaping, VowelMarksAndDigitsFollowTheFlags)
{
    EXPECT_EQ(ShapeArabic("بَاب 10"), "10 " + Bab);
    EXPECT_EQ(ShapeArabic("بَاب 10", true, true), "\u0661\u0660 " + Bab + "\u064E");
}

} // namespace
} // namespace skyvale
