/*
 * Checks the hand-called email test in three ways: chosen edge cases, agreement with a regular
 * expression on random input, and speed on long input that fails at its very end. The random
 * comparison covers combinations that the examples miss, while the timing guards against repeated
 * backtracking.
 */
#include "game/lobby/EmailPattern.h"

#include "game/lobby/LobbyManager2.h"
#include "support/Testing.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <random>

namespace skyvale {
namespace {

TEST(EmailPattern, KnowsTheEdgesOfEachPart)
{
    // A lone digit before the @ is refused below, but two digits pass. Numeric addresses allow a
    // leading zero and go up to 255 in each part.
    for (const char* good :
         {"a@ab.cd", "12@ab.cdef", "1.2@a1.b-.com", "аня@example.org", "a‿b@ab.cd", "a@255.0.199.09"})
        EXPECT_TRUE(IsEmailAddress(good)) << good;
    // The last entry matters because a regular expression's $ can also match before a final line
    // break.
    for (const char* bad : {"", "1@ab.cd", "я@ab.cd", "a.@ab.cd", "a+b@ab.cd", "a@b.cd", "a@1b.cd", "a@ab.c",
                            "a@ab.cdefg", "a@256.1.1.1", "a@1.1.1", " a@ab.cd", "a@ab.cd\n"})
        EXPECT_FALSE(IsEmailAddress(bad)) << bad;
}

TEST(EmailPattern, AcceptsWhatThePublishedPatternAccepts)
{
    const QRegularExpression published(LobbyManager2::MatchEmailPattern,
                                       QRegularExpression::UseUnicodePropertiesOption);
    const QStringList labels{"",    "a",     "7",  "я",   "-",   "ab",  "a_", "1b",
                             "com", "abcde", "09", "199", "255", "256", "a@", "!"};
    // A fixed seed gives the same texts in each run, so a failure can be repeated.
    std::mt19937 chance(5);
    const auto dotted = [&](unsigned most, qsizetype from, qsizetype count) {
        QStringList parts;
        for (auto left = 1 + chance() % most; left > 0; --left)
            parts << labels[from + qsizetype(chance() % count)];
        return parts.join(u'.');
    };

    int accepted = 0;
    for (int round = 0; round < 20'000; ++round) {
        const QString local = dotted(2, 0, labels.size());
        // Each fourth round draws one to five parts from labels 10 to 13, the numeric ones, as
        // purely random labels would seldom form a four-part address.
        const QString text = local + u'@' + (round % 4 == 0 ? dotted(5, 10, 4) : dotted(3, 0, labels.size()));
        ASSERT_EQ(IsEmailAddress(text), published.match(text).hasMatch()) << text.toStdString();
        accepted += IsEmailAddress(text);
    }
    // Agreement would mean little if both sides refused nearly everything.
    EXPECT_GT(accepted, 200);
}

TEST(EmailPattern, RefusesANearMissAtOnce)
{
    // Both texts are about 250 characters long and go wrong at the final "!", after many dots at
    // which a backtracking matcher could try again.
    for (const QString& text : {"a@" + QString("abcdefgh.").repeated(27) + "!", QString("a.").repeated(126) + "!"}) {
        // The best of several tries, because the machine may be busy with other things.
        auto fastest = std::chrono::nanoseconds::max();
        for (int round = 0; round < 20; ++round) {
            QElapsedTimer watch;
            watch.start();
            EXPECT_FALSE(IsEmailAddress(text));
            fastest = std::min(fastest, std::chrono::nanoseconds(watch.nsecsElapsed()));
        }
        EXPECT_LT(fastest, std::chrono::microseconds(500));
    }
}

} // namespace
} // namespace skyvale
