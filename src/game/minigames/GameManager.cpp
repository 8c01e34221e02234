/*
 * Deals a board of picture pairs, judges each second card turned and deals again once the board is
 * cleared. `StartBonusGame` leads through a waiting sequence to `StartCardGame` and `Deal`, and
 * from then on clicks drive the game through `ShowBtnClick`. A mismatched pair stays open until
 * the next click covers it. Delayed steps run as sequences, so resetting the board can stop them
 * together. The end of the countdown blocks further clicks, then covers the open cards and hands
 * back to the quiz.
 */
#include "game/minigames/GameManager.h"

#include "engine/core/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/media/Pictures.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Files.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/minigames/CardRules.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/ClientManager.h"
#include "game/session/QuizManager.h"
#include "game/session/Timer.h"
#include "game/ui/SoundManager.h"

#include <utility>

namespace skyvale {
namespace {

constexpr int GameSeconds = 35;
/// Taken out of the game's time.
constexpr int HowToSeconds = 5;
constexpr float BeforeDealSeconds = 1;
constexpr float FlipSeconds = 0.3f;
// Must stay longer than `FlipSeconds`: a flip under way locks its card when it ends, and the
// covering step has to come after that to unlock it.
constexpr float CoveringSeconds = 1;
constexpr float ClearedBoardSeconds = 2;

void LayOut(Object& cards, const GridLayoutData& data)
{
    GridLayout& grid = cards.Get<GridLayout>();
    grid.padding = {std::trunc(data.padding_left), std::trunc(data.padding_right), std::trunc(data.padding_top),
                    std::trunc(data.padding_bottom)};
    grid.cellSize = data.cellSize;
    grid.spacing = data.spacing;
    grid.constraintCount = data.rowsCount;
}

} // namespace

/// The objects that make up one card.
struct GameManager::Card {
    Object& tile;
    Object& cover;

    Object& Face() const { return tile.Child(0); }
    Sprite& Picture() const { return Face().Get<Image>().sprite; }
    Button& CoverButton() const { return cover.Get<Button>(); }

    bool IsTurned() const
    {
        // Whether a card is open is read from its cover's animation, so these names must match the
        // animator's states.
        const QString state = cover.Get<Animator>().StateName();
        return state == "FadeOut" || state == "allfade";
    }

    void PutCoverBack() const
    {
        cover.Get<Animator>().SetTrigger("Normal");
        cover.Get<Image>().SetEnabled(true);
        CoverButton().SetEnabled(true);
        CoverButton().interactable = true;
    }

    void Clear() const
    {
        PutCoverBack();
        // The empty picture is also what makes `ShowBtnClick` ignore the card.
        Picture() = {};
        Face().Get<Animator>().SetEnabled(false);
    }

    void ShowMatched() const
    {
        cover.Get<Image>().SetEnabled(false);
        // The disabled button marks the card as matched, and `CoverOpenCards` passes over it for
        // that reason.
        CoverButton().SetEnabled(false);
        Face().Get<Animator>().SetEnabled(true);
    }
};

GameManager::Card GameManager::CardAt(int id) const
{
    // Tile and cover belong together by child index alone, so both parents must keep the same
    // order.
    return {allTitlesGO->Child(id), tilesBackCover->Child(id)};
}

std::vector<GameManager::Card> GameManager::Cards() const
{
    std::vector<Card> cards;
    for (int id = 0; id < allTitlesGO->ChildCount(); ++id)
        cards.push_back(CardAt(id));
    return cards;
}

void GameManager::Start()
{
    const QString campaign = Selection::CampaignName();
    // Without the campaign's pictures the sprites already in `logoSprites` stay in use. A single
    // picture that fails to load also leaves its old sprite in place.
    isDefaultImages = !Files::Exists(ContentPaths::CharacterPictures(campaign));
    for (int number = 0; !isDefaultImages && number < int(logoSprites.size()); ++number) {
        const QString path = ContentPaths::CharacterPicture(campaign, number);
        Sprite picture = Sprite::FromImage(Pictures::Load(path));
        // `ShowBtnClick` compares cards by this name, read as a number.
        picture.name = QString::number(number);
        if (picture)
            logoSprites[number] = picture;
        else
            Log::Info(Files::Exists(path) ? "Loading of question image error"
                                          : "file doesnt exist SetStoredTexToUI_IMG");
    }
}

void GameManager::Update()
{
    // Runs on through mismatches, so a pair's time counts from the deal or from the last match.
    if (isTimerStarted)
        timeToMatchPair += Clock::Delta();
}

void GameManager::StartBonusGame(const QString& levelStr, bool isFirstGO)
{
    mediaBG->Play();
    if (!Prefs::Has("Difficulty"))
        Prefs::SetString("Difficulty", NameOf(GameMode::Easy));
    // A text that fits none of the modes deals nothing.
    for (const GameMode mode : {GameMode::Easy, GameMode::Medium, GameMode::Hard})
        if (levelStr == LevelTextOf(mode))
            Run(FirstTurn(mode, isFirstGO));
    ShowScore();
    // Points use this copy, taken anew for each deal. The sequence started above waits before it
    // deals, so the copy is in place before play.
    currentQuizScore = QuizManager::Instance->quizScore;
}

Sequence GameManager::FirstTurn(GameMode mode, bool isFirstGO)
{
    bonusGameStartingGO->SetActive(isFirstGO);
    co_await Seconds(BeforeDealSeconds);
    bonusGameStartingGO->Hide();

    const bool showsHowTo = tutorialImageGO->IsActive();
    if (showsHowTo) {
        co_await Seconds(HowToSeconds);
        tutorialImageGO->Hide();
    }
    // With the how-to shown, the countdown gets 35 - 5 = 30 seconds. Once hidden here, it no
    // longer delays later deals.
    StartCardGame(mode, showsHowTo ? GameSeconds - HowToSeconds : GameSeconds, isFirstGO);
}

void GameManager::StartCardGame(GameMode _modeToSet, int time, bool val)
{
    currentGameMode = _modeToSet;
    Deal();
    // A deal after a cleared board leaves the running countdown alone. It also leaves `isTimeUp_`
    // set, so a board dealt after the end cannot be played.
    if (val) {
        isTimeUp_ = false;
        Timer::Instance->StartTimer(time);
    }
    isTimerStarted = true;
}

void GameManager::Deal()
{
    const std::vector<int> pictures = DealPairs(Mode().noofTiles, int(logoSprites.size()));
    // Every card is cleared, not just the ones this mode uses, so the cards beyond `noofTiles`
    // have no picture and ignore clicks. This has to come before the new pictures are set, because
    // clearing empties them.
    for (const Card& card : Cards())
        card.Clear();
    // Tiles and covers get the same layout, so that each cover lies over its own tile.
    LayOut(*allTitlesGO, Mode().gridData);
    LayOut(*tilesBackCover, Mode().gridData);

    for (int id = 0; id < int(pictures.size()); ++id) {
        const Card card = CardAt(id);
        card.Picture() = logoSprites[pictures[id]];
        card.Face().rect.scale = Vec2::All(FaceScale);
        card.tile.Show();
        card.cover.Show();
    }

    timeToMatchPair = 0;
    shouldHideAllTiles = false;
    totalMatched = 0;
    // -1 stands for no card; picture numbers start at 0.
    currentPairId = previousPairId = previousItemId = -1;
}

void GameManager::ShowBtnClick(int id)
{
    // Between a cleared board and the next deal the covers are back, with nothing under them.
    if (isTimeUp_ || !CardAt(id).Picture())
        return;

    if (SoundManager::Instance)
        SoundManager::Instance->PlayCardClickSound();
    // Covering comes before the new flip, because it switches every flip animator off and on, this
    // card's included.
    if (std::exchange(shouldHideAllTiles, false))
        CoverOpenCards();
    Flip(id);

    currentPairId = CardAt(id).Picture().name.toInt();
    // If the first card shows 3, `previousPairId` becomes 3. A second card showing 5 sets
    // `shouldHideAllTiles`, one showing 3 is a match, and either way both numbers return to -1 for
    // the next pair.
    if (previousPairId == -1) {
        previousPairId = currentPairId;
    } else {
        shouldHideAllTiles = currentPairId != previousPairId;
        currentPairId = previousPairId = -1;
        if (!shouldHideAllTiles)
            Match(previousItemId, id);
    }
    // Set last, because `Match` above still needs the first card's id here.
    previousItemId = id;
}

void GameManager::Flip(int id)
{
    allFlipAims.at(id)->SetTrigger("flip");
    // Locked at once, so that a second click cannot pair the card with itself.
    CardAt(id).CoverButton().interactable = false;
    Run(After(FlipSeconds, [this, id] {
        CardAt(id).CoverButton().interactable = false;
        CardAt(id).tile.Show();
    }));
}

void GameManager::Match(int firstId, int secondId)
{
    // Taking the time also resets it, so the next pair is timed from this match.
    const int points = PointsForPair(currentQuizScore, std::exchange(timeToMatchPair, 0));
    ClientManager::Instance->player.score += float(points);
    ShowScore();
    CardAt(firstId).ShowMatched();
    CardAt(secondId).ShowMatched();
    if (SoundManager::Instance)
        SoundManager::Instance->PlayCardMatchedSound();
    // With 12 tiles the sixth match clears the board. The pause leaves the last pair visible for a
    // while.
    if (++totalMatched == Mode().noofTiles / 2)
        Run(After(ClearedBoardSeconds, [this] { ResetGameAgain(false); }));
    onPairMatched.Raise(points);
}

void GameManager::CoverOpenCards()
{
    for (const Card& card : Cards()) {
        // Skips matched cards, whose buttons are disabled, and cards that are still covered.
        if (!card.CoverButton().IsActiveAndEnabled() || !card.IsTurned())
            continue;
        card.PutCoverBack();
        // A flip that was still under way locks the card once more. One that has been turned again since must stay
        // locked, or it could be matched with itself.
        Run(After(CoveringSeconds, [card] { card.CoverButton().interactable = !card.IsTurned(); }));
    }
    for (const Ref<Animator>& flip : allFlipAims) {
        flip->SetEnabled(false);
        flip->SetEnabled(true);
    }
}

void GameManager::ResetGameAgain(bool isFirstGO)
{
    // Has to come before the new start, or it would stop the sequence that deals the next board.
    // It also drops pending flips and coverings, which would otherwise act on that board.
    StopAllSequences();
    for (const Card& card : Cards())
        card.Clear();
    StartBonusGame(LevelTextOf(currentGameMode), isFirstGO);
}

void GameManager::ShowTimesUP()
{
    // Set first, so that no click can turn a card while the game is handed back.
    isTimeUp_ = true;
    finalText->text = QString::number(totalScore);
    // The score is complete before `LoadQuizView` reports the end.
    ClientManager::Instance->player.score += float(totalScore);
    LoadQuizView();
}

void GameManager::LoadQuizView()
{
    ClientLeaderboard::Instance->isBonusLeaderShowing = true;
    ClientLeaderboard::Instance->isShowingLeaderboard = false;
    CoverOpenCards();
    isTimerStarted = false;
    // Makes the covers opaque again, including those of matched cards.
    for (const Card& card : Cards())
        card.cover.Get<Image>().color.setAlpha(255);
    Timer::Instance->StopTimer();
    scoreUpAnimation->Parent()->Hide();

    QuizManager::Instance->HideQuestion();
    ClientManager::Instance->SendServerBonusGameFinished();
    // Raised last, when the timer has stopped and the end has been sent.
    onHandedBack.Raise();
}

void GameManager::ShowScore()
{
    // Shows the player's whole score, to which matches add directly, and not `totalScore`.
    scoreTxt->text = ScoreText(ClientManager::Instance->player.score);
}

// `step` is taken by value because the sequence keeps it across the wait, when the caller's own
// function object is gone.
Sequence GameManager::After(float seconds, std::function<void()> step)
{
    co_await Seconds(seconds);
    step();
}

} // namespace skyvale
