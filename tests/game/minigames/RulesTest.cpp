/*
 * Checks the minigames' rules as plain functions, without launching the game: how pairs are dealt,
 * what a pair or a hit is worth, and how a player is entered in the saved list. The list tests
 * pass a file's bytes and one entry to WithPlayer and compare the whole returned text. Several
 * feed that result in again, since an address must be recognised in the form in which it was
 * written.
 */
#include "engine/core/Random.h"
#include "game/minigames/CardRules.h"
#include "game/minigames/GameController.h"
#include "game/minigames/PlayerList.h"
#include "support/Testing.h"

#include <algorithm>

namespace skyvale {
namespace {

TEST(CardRules, PairsTakeThePicturesInOrderAndLieAnywhere)
{
    // Fixes the deals, so that the comparison of two boards below cannot fail by chance.
    Random::Seed(1);
    const std::vector<int> board = DealPairs(12, 10);
    EXPECT_THAT(board, testing::UnorderedElementsAre(0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5));
    EXPECT_NE(board, DealPairs(12, 10));
}

TEST(CardRules, WithTooFewPicturesSomeAreUsedForSeveralPairs)
{
    const std::vector<int> board = DealPairs(12, 4);
    EXPECT_THAT(board, testing::Each(testing::AnyOf(0, 1, 2, 3)));
    // Twelve cards are 6 pairs, one for each of the 4 pictures and 2 to spare. If both spare pairs
    // fall on one picture, it appears 2 + 4 = 6 times.
    for (int picture = 0; picture < 4; ++picture)
        EXPECT_THAT(std::ranges::count(board, picture), testing::AnyOf(2, 4, 6));
}

TEST(CardRules, ABoardThatCannotBePairedIsRefused)
{
    // An odd number of cards leaves one without a partner, and without pictures there is nothing
    // to deal.
    EXPECT_THROW(DealPairs(11, 10), std::invalid_argument);
    EXPECT_THROW(DealPairs(12, 0), std::invalid_argument);
}

TEST(CardRules, APairIsWorthMoreAfterAGoodQuizAndWhenFoundQuickly)
{
    EXPECT_EQ(PointsForPair(0, 0.1f), 1);
    EXPECT_EQ(PointsForPair(100, 2), 3);
    EXPECT_EQ(PointsForPair(100, 30), 1);
    // A time of 0 counts as one frame at 60 a second.
    EXPECT_EQ(PointsForPair(100, 0), PointsForPair(100, 1.0f / 60));
}

TEST(RingRules, AHitIsWorthMoreToAPlayerWithAHigherTotal)
{
    // A limit still belongs to the lower step: 30 gives 1 point and 30.5 gives 2.
    const std::pair<float, int> cases[] = {{0, 1}, {30, 1}, {30.5f, 2}, {50, 2}, {51, 3}, {80, 3}, {81, 4}};
    for (const auto& [total, points] : cases)
        EXPECT_EQ(PointsPerHit(total), points) << total;
}

const QByteArray Header = "Name,Email,Mobile,Score,Date,Time\n";

TEST(PlayerList, HoldsOneLineForEachAddressWithItsBestScore)
{
    // Ann arrives with 7 points in each case. A stored 9 survives, but her name, number and date
    // still replace the old ones and an extra column is dropped. Addresses are compared whole and
    // by case. A line with too few columns or a score that is no number is kept untouched, and a
    // missing final line break is added before appending. A replaced line keeps its own kind of
    // line ending.
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"a higher score replaces the stored one", "Old,a@b.co,1,3,d,t\n", "Ann,a@b.co,555,7,D,T\n"},
        {"a lower one does not", "Old,a@b.co,1,9,d,t,extra\n", "Ann,a@b.co,555,9,D,T\n"},
        {"a quoted field is one column", "\"Lee, \"\"A\"\"\",a@b.co,1,3,d,t\n", "Ann,a@b.co,555,7,D,T\n"},
        {"an empty name is a column", ",a@b.co,1,3,d,t\n", "Ann,a@b.co,555,7,D,T\n"},
        {"only the whole address counts", "B,aa@b.co,1,3,d,t\nC,A@b.co,1,3,d,t",
         "B,aa@b.co,1,3,d,t\nC,A@b.co,1,3,d,t\nAnn,a@b.co,555,7,D,T\n"},
        {"other lines keep their bytes", "\"B\",b@b.co,1,3,d,t\r\n\xFF\"\n\nOld,a@b.co,1,3,d,t\r\n",
         "\"B\",b@b.co,1,3,d,t\r\n\xFF\"\n\nAnn,a@b.co,555,7,D,T\r\n"},
        {"lines that are no entries are kept", "X,a@b.co\nX,a@b.co,1,many,d,t\n",
         "X,a@b.co\nX,a@b.co,1,many,d,t\nAnn,a@b.co,555,7,D,T\n"},
    };
    for (const auto& [what, before, after] : cases)
        EXPECT_EQ(WithPlayer(Header + before, {"Ann", "a@b.co", "555", 7, "D", "T"}).toStdString(),
                  (Header + after).toStdString())
            << what;
}

TEST(PlayerList, FieldsAreQuotedOnlyWhenTheyNeedItAndAreFoundAgain)
{
    const PlayerEntry player{"Lee, \"Ann\"", "\"a,b\"@c.co", "555", 7, "1/2/26", "9:05 AM"};
    const QByteArray list = WithPlayer({}, player);
    EXPECT_EQ(list.toStdString(),
              (Header + R"("Lee, ""Ann""","""a,b""@c.co",555,7,1/2/26,9:05 AM)" + '\n').toStdString());
    // Saving the same entry again must change nothing; an address not recognised behind its quotes
    // would add a second line.
    EXPECT_EQ(WithPlayer(list, player), list);
}

TEST(PlayerList, AFieldThatASpreadsheetWouldRunIsWrittenAsTextAndFoundAgain)
{
    // An apostrophe goes before a first character that could begin a formula, and before a typed
    // apostrophe. Quoting comes afterwards, so it encloses the guard as well. Only the first
    // character matters, which leaves a=b alone.
    const struct {
        QString typed;
        QByteArray written;
    } cases[] = {
        {"+447700900123", "'+447700900123"},
        {"=1+1", "'=1+1"},
        {"-a@b.co", "'-a@b.co"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"=A1,B1", "\"'=A1,B1\""},
        // Or reading could not tell it from a guard.
        {"'Tis", "''Tis"},
        {"''", "'''"},
        {"a=b", "a=b"},
        {"", ""},
    };
    for (const auto& [typed, written] : cases) {
        SCOPED_TRACE(typed.toStdString());
        const QByteArray fields = written + ',' + written + ',' + written;
        const QByteArray list = WithPlayer({}, {typed, typed, typed, 7, "D", "T"});
        EXPECT_EQ(list.toStdString(), (Header + fields + ",7,D,T\n").toStdString());
        // The typed text is also the address here, so the score changes from 7 to 9 in place only
        // if reading removes the guard again.
        EXPECT_EQ(WithPlayer(list, {typed, typed, typed, 9, "D", "T"}).toStdString(),
                  (Header + fields + ",9,D,T\n").toStdString());
    }
    // A break has become a space by then, with which no formula begins.
    EXPECT_TRUE(WithPlayer({}, {"\r=1", "a@b.co", "555", 7, "D", "T"}).endsWith("\n =1,a@b.co,555,7,D,T\n"));
}

TEST(PlayerList, ALineFromBeforeTheGuardIsFoundByTheAddressAsItWasTyped)
{
    const struct {
        QByteArray stored;
        QString email;
        QByteArray written;
    } cases[] = {
        {"-a@b.co", "-a@b.co", "'-a@b.co"},
        {"'a@b.co", "'a@b.co", "''a@b.co"},
        {"\"'a,b@c.co\"", "'a,b@c.co", "\"''a,b@c.co\""},
    };
    for (const auto& [stored, email, written] : cases) {
        SCOPED_TRACE(email.toStdString());
        EXPECT_EQ(
            WithPlayer(Header + "Old," + stored + ",+44,3,d,t\n", {"Ann", email, "555", 7, "D", "T"}).toStdString(),
            (Header + "Ann," + written + ",555,7,D,T\n").toStdString());
    }
}

} // namespace
} // namespace skyvale
