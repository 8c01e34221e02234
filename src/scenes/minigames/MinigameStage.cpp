/*
 * Builds the stage that both mini-games share, with the result dialog, the rating prompt and the
 * note for bonus points. BuildMinigames gives MinigameHost a hidden template of each game and the
 * nodes it fills or shows. Control then comes to the host from two sides: buttons elsewhere in the
 * scene start a game played alone, and events of the quiz open and close a bonus game.
 */
#include "game/minigames/MinigameHost.h"
#include "game/minigames/RateMeManager.h"
#include "game/session/QuizManager.h"
#include "scenes/minigames/MinigameScreens.h"
#include "scenes/minigames/Pieces.h"

namespace skyvale {
namespace {

void BuildResult(Node stage, MinigameHost& host)
{
    const auto [root, card] = Dialog(stage, "Result");
    host.resultDialog = root;
    Heading(card, {"minigameTimeUpTxt", "Time's up!"});
    const Node won = card.Child("Won").Row();
    PopsIn(Art(won, "Trophy", "art/trophy.svg").Size(190));
    const Node tally = won.Child("Tally").Width(240).FitHeight().Column(0);
    Note(tally, {"minigamePointsTxt", "Points won"});
    // The text is left empty, and the host gets the label to write the points into.
    host.resultPoints = Title(tally, {}).FontSize(96).Color(Theme::Violet).Named("PointsWon");
    PrimaryButton(card, "PlayAgain", {"minigameAgainTxt", "Play again"}, "refresh")
        .OnClick(host, &MinigameHost::PlayAgain);
    QuietButton(card, "Done", {"minigameDoneTxt", "Done"}).OnClick(host, &MinigameHost::Leave);
}

/// The ring game goes on while it asks, so it keeps to the edge of the window.
void BuildRatePrompt(Node stage, RateMeManager& rating)
{
    const Node card = Card(stage, "RatePrompt").At(Alignment::LowerRight, Theme::Margin, Theme::Margin).Hidden();
    rating.rateMePopUp = card.FitHeight();
    // Leaving the game without an answer closes it.
    rating.Watch([stage] { return stage->IsActive(); }, [&rating](bool) { rating.hideRateMePopUp(); });

    Body(card, {"rateAskTxt", "Enjoying Skyvale? Please rate it!"}).Bold();
    const Node answers = card.Child("Answers").Row(12);
    QuietButton(answers, "RateNever", {"rateNeverTxt", "Never"}).Grow().OnClick(rating, &RateMeManager::rateNever);
    QuietButton(answers, "RateLater", {"rateLaterTxt", "Later"}).Grow().OnClick(rating, &RateMeManager::rateLater);
    PrimaryButton(answers, "RateNow", {"rateNowTxt", "Rate"})
        .Height(Theme::Touch)
        .Grow()
        .OnClick(rating, &RateMeManager::rateUs);

    // In portrait the card has the full page width and the three answers stand side by side. In
    // landscape it narrows to 300, too little for that, so they are stacked.
    ByOrientation(card, [answers](Node prompt, bool landscape) {
        prompt.Width(landscape ? 300 : Theme::PageWidth);
        answers.Sideways(!landscape);
    });
}

void BuildBonusResult(Node layer, MinigameHost& host)
{
    const Node note = Bright(layer.Child("BonusResult")).At(Alignment::LowerCenter, 0, Theme::Margin).Size(520, 104);
    // The host gets the whole note and, apart from it, the label for the number, so it can set the
    // points before it shows the note.
    host.bonusResult = PopsIn(note).Background(Theme::Flat(Theme::Accent, Theme::Round)).Row(16).Hidden();
    Icon(note, "star");
    Body(note, {"bonusPointsTxt", "Bonus points"}).Bold();
    host.bonusPoints = Heading(note, {}).Named("BonusPoints");
}

} // namespace

// The buttons "CardGame" and "RingGame" are looked up by name and used at once, so the screens
// that hold them must be built before this is called.
void BuildMinigames(const GameScene& scene)
{
    MinigameHost& host = scene.Manager<MinigameHost>();
    const Node stage = OpaqueView(scene.minigames, "Stage").Hidden();
    const Node games = stage.Child("Games");
    host.stage = stage;
    host.cardTemplate = BuildCardGame(games);
    host.ringTemplate = BuildRingGame(games, scene);
    // One back button serves both games. It leads to the same Leave as "Done" in the result.
    host.backButton = BackButton(stage).OnClick(host, &MinigameHost::Leave).Hidden();
    BuildResult(stage, host);
    BuildRatePrompt(stage, scene.Manager<RateMeManager>());
    // Placed beside the stage and not inside it, so the note can still be seen once the stage is
    // hidden.
    BuildBonusResult(scene.minigames, host);

    // Both buttons share one handler, and the bound BonusGame value tells it which template is
    // meant.
    scene.Find("CardGame")->Get<Button>().onClick.Subscribe(host, &MinigameHost::PlayAlone, BonusGame::Cards);
    scene.Find("RingGame")->Get<Button>().onClick.Subscribe(host, &MinigameHost::PlayAlone, BonusGame::Ring);

    QuizManager& quiz = scene.Manager<QuizManager>();
    // The quiz holds the same stage node as the host, so a change of its visibility by either is
    // seen by both.
    quiz.bonusScreenGO = stage;
    quiz.onBonusOpening.Subscribe(host, &MinigameHost::OpenBonus);
    quiz.onBonusClosed.Subscribe(host, &MinigameHost::CloseBonus);
}

} // namespace skyvale
