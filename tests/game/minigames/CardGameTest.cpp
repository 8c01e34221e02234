/*
 * Plays the memory card game on its own through the screen, from the registration form to the
 * saved result. The tests find cards that belong together by the picture behind each tile, turn
 * them by index and then read the score, the sounds or the files in the data folder. The helpers
 * that look at tiles need a running GameManager, so a game has to be open before they are called.
 * A few tests call the game's objects directly, where the screen would not let a player through.
 */
#include "engine/core/Clock.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Files.h"
#include "engine/ui/Image.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/minigames/GameManager.h"
#include "game/minigames/Registration.h"
#include "game/minigames/SavePlayerFile.h"
#include "game/session/ClientManager.h"
#include "game/ui/SoundManager.h"
#include "support/ContentSteps.h"
#include "support/LobbySteps.h"
#include "support/MinigameSteps.h"
#include "support/game/GameTest.h"

#include <QLocale>

namespace skyvale {
namespace {

using namespace testing;

const QString Header = "Name,Email,Mobile,Score,Date,Time\n";

class CardGame : public GameTest {
protected:
    void SetUp() override { LaunchWithContent(); }

    void Start() { StartCardsAlone(*player, "Ann", "ann@example.org"); }

    /// The two cards that hide picture `number`.
    static std::vector<int> Pair(int number)
    {
        std::vector<int> ids;
        for (int id = 0; Object * tile : GameManager::Instance->allTitlesGO->Children()) {
            // A picture's sprite is named by its number, and the tile's position among its
            // siblings is the number in its cover's name. The result is empty while no tile shows
            // the picture.
            if (tile->Child(0).Get<Image>().sprite.name == QString::number(number))
                ids.push_back(id);
            ++id;
        }
        return ids;
    }

    void Turn(int id) { player->Do(Concat("tap Cover", id)); }
    bool CanTurn(int id) { return player->CanPress(Concat("Cover", id)); }
    // A card lies face up at rotation 0, so one that is still turning does not count as open.
    static bool IsOpen(int id) { return GameManager::Instance->allTitlesGO->Child(id).rect.rotation.y == 0; }

    // Begins at picture 0 on each call, so a second call makes new pairs only on a new board.
    void Match(int pairs)
    {
        for (int number = 0; number < pairs; ++number)
            for (const int id : Pair(number))
                Turn(id);
    }

    static float Score() { return ClientManager::Instance->player.score; }
    // A file that cannot be read gives "missing", which keeps it apart from an empty one.
    QString FileText(const QString& name) const { return Files::ReadText(data.filePath(name)).value_or("missing"); }
};

TEST_F(CardGame, StartsOnlyWithAFormThatIsFilledIn)
{
    // An address that is left empty only blocks the start, while a malformed one also brings up
    // the message. The fourth row fails by a single digit: 10 instead of 11.
    const struct {
        QString name, email, mobile;
        bool starts, complains;
    } cases[] = {{"Ann", "", "01234567890", false, false},
                 {"Ann", "ann@", "01234567890", false, true},
                 {"", "ann@example.org", "01234567890", false, false},
                 {"Ann", "ann@example.org", "0123456789", false, false},
                 {"Ann", "ann@example.org", "01234567890", true, false}};
    player->Tap("CardGame");
    for (const auto& [name, email, mobile, starts, complains] : cases) {
        SCOPED_TRACE(Concat(name, " ", email, " ", mobile).toStdString());
        player->Fill("NameField", name);
        player->Fill("EmailField", email);
        player->Fill("MobileField", mobile);
        EXPECT_EQ(player->CanPress("StartCards"), starts);
        EXPECT_EQ(player->Reads("Enter a valid email address"), complains);
    }
}

TEST_F(CardGame, AWrongPairStaysOpenUntilTheNextTurnAndARightOneForGood)
{
    Start();
    Match(1);
    EXPECT_EQ(NumberIn(*player, "Score"), 1);
    EXPECT_THAT(SoundManager::Instance->source->Played(),
                ElementsAre("sounds/card-click.wav", "sounds/card-click.wav", "sounds/card-matched.wav"));

    const int first = Pair(1)[0];
    const int second = Pair(2)[0];
    Turn(first);
    EXPECT_FALSE(CanTurn(first));
    Turn(second);
    // No timer closes a wrong pair: after five seconds both cards still lie open.
    player->Run(5);
    EXPECT_TRUE(IsOpen(first) && IsOpen(second));

    // The third card closes the wrong pair and is itself the first of a new one. That is why
    // turning `second` again below completes picture 2 and brings the score from 1 to 2.
    Turn(Pair(2)[1]);
    player->Run(0.5f);
    EXPECT_FALSE(IsOpen(first) || IsOpen(second));
    EXPECT_TRUE(IsOpen(Pair(0)[0]) && !CanTurn(Pair(0)[0]));
    EXPECT_EQ(Score(), 1);
    Turn(second);
    EXPECT_EQ(Score(), 2);
}

TEST_F(CardGame, ACardThatIsTurnedAgainAtOnceCannotBeMatchedWithItself)
{
    Start();
    const int card = Pair(0)[0];
    // The third turn closes the first two cards and the fourth completes picture 2. The fifth then
    // opens the first card again, only half a second after it began to close.
    for (const int id : {card, Pair(1)[0], Pair(2)[0], Pair(2)[1], card}) {
        Turn(id);
        player->Run(0.25f);
    }
    // Time for the earlier closing to run out. It must not shut the reopened card or make it
    // pressable, or a second tap would pair the card with itself.
    player->Run(1);
    EXPECT_TRUE(IsOpen(card));
    EXPECT_FALSE(CanTurn(card));
}

TEST_F(CardGame, AClearedBoardIsDealtAgainWithinTheSameCountdown)
{
    Start();
    const double started = Clock::Time();
    Match(6);
    player->Run(2.5f);
    // The old board is gone and the new one not yet dealt, so this tap must do nothing and no tile
    // shows picture 0.
    Turn(0);
    EXPECT_THAT(Pair(0), IsEmpty());

    player->Run(0.6f);
    Match(2);
    // Points carry over between boards: 6 from the first and 2 from the second.
    EXPECT_EQ(Score(), 8);

    // Relies on an empty leaderboard file being there during play, since the text "missing" would
    // end the wait at once.
    ASSERT_TRUE(player->RunUntil([&] { return !FileText("Leaderboard.txt").isEmpty(); }));
    // Counted from the start of the first board, so the second deal has not restarted the
    // countdown.
    EXPECT_NEAR(Clock::Time() - started, 35, 0.1);
    // Calls the click handler itself, past the screen. Picture 3 is still unmatched on this board,
    // so a click that counted after the end would make the score 9.
    for (const int id : Pair(3))
        GameManager::Instance->ShowBtnClick(id);
    EXPECT_EQ(Score(), 8);
    EXPECT_EQ(NumberIn(*player, "PointsWon"), 8);
}

TEST_F(CardGame, EveryResultIsSavedAndEveryPlayerOnce)
{
    const QDateTime noon({2030, 5, 6}, {12, 0});
    const auto play = [&](const QString& name, int pairs) {
        StartCardsAlone(*player, name, "ann@example.org");
        Match(pairs);
        player->Run(30);
        // About 5 of the game's 35 seconds are left here, so a clock set to 4.5 seconds before
        // noon has reached 12:00 when the result is saved.
        Clock::SetNow(noon.addMSecs(-4500));
        player->Tap("Done");
    };
    play("Lee, Ann", 3);
    play("Ann Lee", 1);

    // Both plays use one address and so share one line, which takes the newer name but keeps the
    // better score of 3. The final empty string comes from the closing line break.
    const QStringList lines = FileText("MemoryPlayers.csv").split('\n');
    EXPECT_THAT(lines, ElementsAre(Header.trimmed(), _, ""));
    EXPECT_TRUE(lines.value(1).startsWith("Ann Lee,ann@example.org,01234567890,3," +
                                          QLocale().toString(noon.date(), QLocale::ShortFormat) + ",12:00"))
        << lines.value(1).toStdString();
    // The leaderboard, unlike the player list, gets a line for each result, and a comma in a name
    // is left unquoted.
    EXPECT_EQ(FileText("Leaderboard.txt"), "Lee, Ann@3\nAnn Lee@1\n");
}

TEST_F(CardGame, WhatAPlayerTypesIsNeverRunAsAFormulaAndTheReturningPlayerIsFound)
{
    // The second round scores less and must find the line of the first by its guarded address. A
    // failed search would show as a second entry.
    for (const int pairs : {2, 1}) {
        player->Tap("CardGame");
        player->Fill("NameField", "=1+1");
        player->Fill("EmailField", "-ann@example.org");
        player->Fill("MobileField", "+447700900123");
        player->Tap("StartCards");
        Match(pairs);
        player->Run(30);
        player->Tap("Done");
    }

    const QStringList lines = FileText("MemoryPlayers.csv").split('\n');
    EXPECT_THAT(lines, ElementsAre(Header.trimmed(), _, ""));
    EXPECT_TRUE(lines.value(1).startsWith("'=1+1,'-ann@example.org,'+447700900123,2,")) << lines.value(1).toStdString();
}

TEST_F(CardGame, SavingCopesWithMissingAndUnwritableFiles)
{
    player->Tap("CardGame");
    player->Run(0.2f);
    SavePlayerFile& files = *GameManager::Instance->saveFileRef;
    // Nobody has registered yet: the player list gets its header alone, while the leaderboard gets
    // a line with an empty name and 0 points.
    files.SaveRegisteredPlayerToFile();
    EXPECT_EQ(FileText("MemoryPlayers.csv"), Header);
    EXPECT_EQ(FileText("Leaderboard.txt"), "@0\n");

    player->Fill("EmailField", "ann@example.org");
    // Called directly because the form has no name or mobile number, with which the button cannot
    // be pressed.
    Registration::Instance->ClickStartBtn();
    // With both files gone, saving creates the player list anew, header included, but not the
    // leaderboard, whose absence is only logged.
    Files::Remove(data.filePath("MemoryPlayers.csv"));
    Files::Remove(files.LeaderboardPath());
    files.SaveRegisteredPlayerToFile();
    EXPECT_TRUE(FileText("MemoryPlayers.csv").startsWith(Header + ",ann@example.org,,0,"));
    EXPECT_EQ(FileText("Leaderboard.txt"), "missing");
    EXPECT_TRUE(log.Saw("The result could not be saved"));

    Files::Remove(data.filePath("MemoryPlayers.csv"));
    // A folder of the same name makes the file impossible to write, even for a user with full
    // rights.
    Files::CreateFolder(data.filePath("MemoryPlayers.csv"));
    files.SaveRegisteredPlayerToFile();
    EXPECT_TRUE(log.Saw("The player could not be saved"));
}

TEST_F(CardGame, PlayingAloneLeavesNoPointsAndAWorkingLobbyCountdown)
{
    Start();
    Match(2);
    player->Tap("PlayAgain");
    // The form is back to its initial text, so the next player does not see Ann's name.
    EXPECT_EQ(player->WaitFor("NameField").text, "Name");
    player->Tap("Back");
    WaitForIdleScreen(*player);
    EXPECT_EQ(Score(), 0);
    EXPECT_FALSE(GameManager::Instance);

    Register(*player, "Ann");
    HostRoom(*player, "Crew");
    player->WaitToRead("87");
}

TEST_F(CardGame, ACampaignPictureThatIsMissingOrDamagedKeepsTheBuiltInOne)
{
    // Spoils pictures 1 and 2 before the game loads them, while 0 and 3 remain the campaign's own.
    Files::WriteText(ContentPaths::CharacterPicture(Selection::CampaignName(), 1), "not a picture");
    Files::Remove(ContentPaths::CharacterPicture(Selection::CampaignName(), 2));
    Start();

    const auto isBuiltIn = [](int number) {
        const Sprite& picture = GameManager::Instance->logoSprites[number];
        // Compares the pictures themselves, as a sprite's name is its number whichever source it
        // came from.
        return picture.AsPicture() == Sprite::Load(Concat("art/characters/", number, ".svg")).AsPicture();
    };
    EXPECT_THAT((std::array{isBuiltIn(0), isBuiltIn(1), isBuiltIn(2), isBuiltIn(3)}),
                ElementsAre(false, true, true, false));
    Match(6);
    EXPECT_EQ(Score(), 6);
}

TEST_F(CardGame, EachLevelDealsItsOwnBoardWhichFitsTheWindow)
{
    Start();
    // An unknown level falls back to the board of 12 cards.
    const std::pair<QString, int> levels[] = {{"Nonsense", 12}, {"StartBonusMedium", 16}, {"StartBonusHard", 20}};
    for (const auto& [level, cards] : levels) {
        GameManager::Instance->StartBonusGame(level, false);
        player->Run(1.5f);
        for (const QSize window : {QSize(360, 640), QSize(1280, 720)}) {
            player->Do(Concat("resize ", window.width(), " ", window.height()));
            player->Run(0.1f);
            // A card counts only if it can be pressed and lies wholly inside the window, so one
            // that is cut off at an edge makes the number too small.
            const auto isWholeCard = [&](const ScreenItem& item) {
                const QRect rect(item.rect[0], item.rect[1], item.rect[2], item.rect[3]);
                return item.name.startsWith("Cover") && item.pressable && QRect({}, window).contains(rect);
            };
            EXPECT_EQ(std::ranges::count_if(player->Look().items, isWholeCard), cards) << level.toStdString();
        }
    }
}

} // namespace
} // namespace skyvale
