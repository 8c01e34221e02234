/*
 * Checks how chat text is put together: several messages joined into one batch line, a log of
 * bounded length, and voice lines with their markup and alignment. Many inputs contain line
 * breaks, direction marks, tags or format placeholders, which must neither break a line nor change
 * how it is drawn.
 */
#include "game/lobby/chat/ChatLines.h"

#include "engine/ui/Markup.h"
#include "engine/ui/TextBlock.h"
#include "net/voice/VoiceTypes.h"
#include "support/Testing.h"

#include <QLocale>

namespace skyvale {
namespace {

/// The words in the order that a label draws them, from left to right.
QStringList AsDrawn(const QString& line, QStringList words)
{
    // The great width keeps the text on one line, so that horizontal positions can be compared.
    const TextBlock block(line, {.font = "Noto Sans", .size = 20, .width = 2000});
    // A word is placed by the caret behind its first character. The first match counts, so a word
    // in a test case must not occur earlier in the line, not even inside another word.
    std::ranges::sort(words, {}, [&](const QString& word) { return block.CaretX(int(line.indexOf(word)) + 1); });
    return words;
}

TEST(ChatLines, ABatchIsOneLineThatNoMessageCanBreak)
{
    EXPECT_EQ(BatchLine({"anna", "ben"}, {"hi", "ok"}), "anna:hi, ben:ok, ");
    EXPECT_EQ(BatchLine({"Даша"}, {"привет 🙂"}), "Даша:привет 🙂, ");
    // The line break and the right-to-left override each become a space, so Ben can neither start
    // a line that seems to come from anna nor reverse what follows.
    EXPECT_EQ(BatchLine({"ben"}, {QString("x\nanna:") + QChar(0x202E) + "no"}), "ben:x anna: no, ");
}

TEST(ChatLines, NamesAndMessagesKeepTheirPlacesWhateverTheirScripts)
{
    struct Case {
        QString sender;
        QString message;
        QStringList leftToRight;
    };
    // The message decides on which side the sender stands. "say" begins from the left, so Ann
    // comes first, whereas "20 نقطة" begins with an Arabic word after the number and puts its
    // sender on the right.
    for (const auto& [sender, message, leftToRight] : std::vector<Case>{
             {"علي_x7", "hello there", {"x7", "علي", "hello", "there"}},
             {"Ann_x7", "say مرحبا now", {"Ann", "x7", "say", "مرحبا", "now"}},
             {"Ann_x7", "مرحبا Bob هنا", {"هنا", "Bob", "مرحبا", "Ann", "x7"}},
             {"علي_x7", "20 نقطة", {"نقطة", "20", "x7", "علي"}},
             {"Ann_x7", "أهلا \uFEFB بأس", {"بأس", "أهلا", "Ann"}},
         })
        EXPECT_EQ(AsDrawn(BatchLine({sender}, {message}), leftToRight), leftToRight) << message.toStdString();
}

TEST(ChatLines, TheLogKeepsItsNewestLinesWhole)
{
    QString log;
    for (int i = 1; i <= 2000; ++i)
        AppendToLog(log, Concat("line ", i));
    EXPECT_LE(log.size(), MaxChatLogLength);
    // Old lines are dropped whole. The lines near the end take 10 characters with their break, so
    // less than one line of space is left unused.
    EXPECT_GT(log.size(), MaxChatLogLength - 10);
    EXPECT_TRUE(log.startsWith("line ") && log.endsWith("line 2000\n"));

    // A single line longer than the log is cut so that, with its line break, it fills the log
    // exactly.
    AppendToLog(log, QString(3 * MaxChatLogLength, 'x'));
    EXPECT_EQ(log, QString(MaxChatLogLength - 1, 'x') + '\n');
}

TEST(ChatLines, VoiceLinesShowWhatWasTypedAndNoMore)
{
    const QDateTime noon({2030, 1, 2}, {12, 0});
    const QString time = QLocale().toString(noon, QLocale::ShortFormat);
    struct Case {
        QString sender;
        QString text;
        bool own;
        QString shown;
    };
    for (const auto& [sender, text, own, shown] : std::vector<Case>{
             {"Ben", "Hi {0} %1", false, "Ben : Hi {0} %1\n" + time},
             {"Ann", "mine", true, "mine :Ann \n" + time},
             {"<size=0>", "</color><u>&lt;\nAnn : no", false, "<size=0> : </color><u>&lt; Ann : no\n" + time},
             {"Ben", "x<Closed><Open>", false, "Ben has begun hosting a match.\n"},
             {"Ann", "<Closed>Ann:10.0.0.5", true, "Ann's match has ended.\n"},
         }) {
        const VoiceLine line = FormatVoiceLine(sender, {.text = text, .receivedTime = noon, .fromSelf = own});
        // The comparison is made after the markup is parsed, so typed tags and entities must come
        // out as plain characters. A text with both match marks counts as an opening.
        EXPECT_EQ(ParseMarkup(line.markup).plain, shown);
        // Only her own ordinary message stands on the right. News of a match stays on the left
        // even when it is her own.
        EXPECT_EQ(line.alignment, text == "mine" ? Alignment::MiddleRight : Alignment::MiddleLeft);
    }
}

} // namespace
} // namespace skyvale
