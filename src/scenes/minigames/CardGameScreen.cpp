/*
 * Builds the template of the pairs game: the board, the scores, the instructions and the form for
 * the player's details. BuildBoard makes two matching grids, one of tiles and one of covers, and
 * ties cover and tile together by their number. A click on a cover reaches GameManager with that
 * number, and the cover's animator then turns both sides through CardSides. GameManager is given
 * the nodes as they are built, and the form's Registration gets the table and its own fields.
 */
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "game/minigames/GameManager.h"
#include "game/minigames/Registration.h"
#include "game/minigames/SavePlayerFile.h"
#include "game/session/Timer.h"
#include "game/ui/InputNavigator.h"
#include "scenes/minigames/MinigameScreens.h"
#include "scenes/minigames/Pieces.h"

#include <algorithm>

namespace skyvale {
namespace {

constexpr int BuiltInPictures = 10;
// BuildBoard makes this many cards once, whatever the mode, so no mode may ask for more.
constexpr int MostCards = 20;
constexpr float HalfTurnSeconds = 0.15f;

// `across` counts the cards along the short side of the board; CardGrid decides whether that means
// rows or columns.
GameModeData ModeData(GameMode mode, int cards, int across, float side)
{
    return {.mode = mode,
            .noofTiles = cards,
            .gridData = {.cellSize = Vec2::All(side), .spacing = Vec2::All(16), .rowsCount = across}};
}

/// Makes a cover and its tile look like the two sides of one card.
class CardSides : public Component {
public:
    Ref<Object> tile;

    /// A match takes the cover away at once, which leaves the whole turn to the tile.
    void Open(float degrees) { TurnTo(IsMatched() ? 90 + degrees / 2 : degrees); }
    /// Every card is told to close at once: one that is closed already stays so, and a matched one stays open.
    void Close(float moment) { TurnTo(IsMatched() ? 180 : std::min(angle_, 180 * (1 - moment))); }

private:
    // The cover's own image serves as the mark of a match, so no second flag has to be kept in
    // step. For a matched card, Open squeezes the whole turn into the tile's half: 60 degrees
    // becomes 90 + 30 = 120.
    bool IsMatched() const { return !Owner().Get<Image>().IsEnabled(); }

    // One angle drives both sides, and they change places at 90, where each is edge-on. At 60 the
    // cover stands at 60 and the tile waits at 90; at 135 the cover rests at 90 and the tile has
    // come round to 180 - 135 = 45.
    void TurnTo(float degrees)
    {
        angle_ = degrees;
        Owner().rect.rotation.y = std::min(angle_, 90.0f);
        tile->rect.rotation.y = 180 - std::max(angle_, 90.0f);
    }

    /// From 0, covered, to 180, open.
    float angle_ = 0;
};

Widget<Animator> Flips(Node cover, Node tile)
{
    // The animator goes on the cover as well, so the object that a pose receives is the one that
    // holds CardSides.
    cover.Add<CardSides>()->tile = tile;
    const auto close = [](Object& object, float moment) { object.Get<CardSides>().Close(moment); };
    // The start angle is captured by value, as the returned pose outlives this call.
    const auto turnFrom = [](float degrees) {
        return [degrees](Object& object, float moment) { object.Get<CardSides>().Open(degrees + 90 * moment); };
    };

    const auto flip = cover.Add<Animator>();
    // Opening takes two states, 0 to 90 degrees and then 90 to 180, which last 0.3 seconds
    // together, as long as the one state that closes the card.
    flip->states = {{.name = "Covered", .seconds = 2 * HalfTurnSeconds, .pose = close},
                    {.name = "FadeOut", .seconds = HalfTurnSeconds, .pose = turnFrom(0), .next = "allfade"},
                    {.name = "allfade", .seconds = HalfTurnSeconds, .pose = turnFrom(90)}};
    flip->triggers = {{"flip", "FadeOut"}, {"Normal", "Covered"}};
    return flip;
}

/// Its short side stays along the window's short side.
Node CardGrid(Node table, const QString& name)
{
    const Node grid = PlayArea(table, name).With<GridLayout>().FitWidth().FitHeight();
    ByOrientation(grid, [](Node cards, bool landscape) {
        using enum GridLayout::Constraint;
        // In landscape the height is the short side, so the rows are fixed; in portrait the
        // columns are. Twelve easy cards thus lie as three rows of four, or as four rows of three.
        cards->Get<GridLayout>().constraint = landscape ? FixedRowCount : FixedColumnCount;
    });
    return grid;
}

void BuildBoard(Node table, GameManager& game)
{
    // Both grids must get the same layout and the same order of children, or a cover would no
    // longer lie on its own tile.
    const Node tiles = CardGrid(table, "Tiles");
    const Node covers = CardGrid(table, "Covers");
    game.allTitlesGO = tiles;
    game.tilesBackCover = covers;
    for (int id = 0; id < MostCards; ++id) {
        const Node tile = CardTile(tiles, Concat("Tile", id)).Hidden();
        const auto cover = BareButton(covers, Concat("Cover", id), CardBack()).Hidden();
        // The number passed on click is also the card's index in both grids and in allFlipAims.
        // Greying is off so that a cover looks the same while it can't be pressed.
        cover.OnClick(game, &GameManager::ShowBtnClick, id)->greyWhenNotInteractable = false;
        game.allFlipAims.push_back(Flips(cover, tile));
    }
}

/// The points of a match, floating up to the score.
class ScoreUp : public Component {
public:
    void Play(int points)
    {
        Owner().Get<UiText>().text = Concat("+", points);
        // Hiding comes first so that a second match within the 0.9 seconds of the rise starts it
        // over.
        Owner().Hide();
        Owner().Show();
    }
};

void BuildScoreUp(Node scoreChip, GameManager& game)
{
    const Node display = scoreChip.Child("ScoreUp").At(Alignment::LowerCenter, 0, -84).Size(196, 84);
    const Node points = Title(display, {}).Color(Theme::Accent).Named("Points").With<CanvasGroup>().Hidden();
    // The cube keeps the points readable for most of the way: halfway up they have risen 18 and
    // still have an alpha of 1 - 0.125 = 0.875, and only then do they fade quickly.
    const auto rise = [](Object& object, float moment) {
        object.rect.position.y = 36 * moment;
        object.Get<CanvasGroup>().alpha = 1 - moment * moment * moment;
    };
    points.Add<Animator>()->states = {{.name = "Rise", .seconds = 0.9f, .pose = rise}};
    game.onPairMatched.Subscribe(*points.Add<ScoreUp>(), &ScoreUp::Play);
    game.scoreUpAnimation = points;
}

Node HowToPlay(Node parent)
{
    const auto [root, card] = Dialog(parent, "HowToPlay");
    Heading(card, {"cardHowToTitleTxt", "Find the pairs"});
    const Node example = card.Child("Example").Height(220).Row(16).Gather(Alignment::UpperCenter);
    example.Child("Card").Size(150).Background(CardPicture(1));
    example.Child("Card").Size(150).Background(CardPicture(1));
    Finger(example.Child("Card").Size(150).Background(CardBack()));
    Body(card, {"cardHowToTxt", "Turn two cards at a time. Every pair scores, and quick pairs score more."});
    return root;
}

/// Lets the game be started only with a form that is filled in.
class StartWhenFilledIn : public Component {
    // Checked at each update and not just once, so emptying a field again also disables the
    // button.
    void Update() override
    {
        Registration::Instance->startBtn->interactable = Registration::Instance->HasAllInputFields();
    }
};

/// Only a player who comes from the idle screen is shown the form, and only then are the player files kept.
void BuildForm(Node screen, Node table, GameManager& game)
{
    const Node holder = screen.Child("Registration").Hidden();
    Registration& form = *holder.Add<Registration>();
    // The file keeper sits on the form's holder, which starts hidden, and not on the screen.
    game.saveFileRef = holder.Add<SavePlayerFile>();
    form.cardGridGO = table;

    const Node view = OpaqueView(holder, "Form").With<StartWhenFilledIn>().With<InputNavigator>();
    form.registraionGO = view;
    const auto [banner, details] = Spread(view);
    CardFan(banner);
    Heading(banner, {"cardGameTitleTxt", "Card game"});
    Body(banner, {"cardGameIntroTxt", "Find as many pairs as you can in 35 seconds."});

    const Node fields = Card(details).Column(Theme::FieldGap);
    form.nameInput = Field(fields, "NameField", {"nameFieldTxt", "Name"}).Limit(40);
    const EmailParts email = EmailField(fields, {"cardEmailInvalidTxt", "Enter a valid email address"});
    form.emailInput = email.field;
    form.invalidTxt = email.complaint;
    form.mobileInput = Field(fields, "MobileField", {"cardMobileTxt", "Mobile (11 digits or more)"}).Limit(20);
    form.startBtn = PrimaryButton(details, "StartCards", {"cardStartTxt", "Start"}, "play")
                        .Disabled()
                        .OnClick(form, &Registration::ClickStartBtn);
}

} // namespace

Node BuildCardGame(Node parent)
{
    const Node screen = parent.Child("CardTemplate").Hidden();
    GameManager& game = *screen.Add<GameManager>();
    // Cell sizes are chosen so that the boards come out about equally wide on the short side: 3 *
    // 208 + 2 * 16 = 656 for easy, and 4 * 156 + 3 * 16 = 672 for the other two.
    game.Data = {ModeData(GameMode::Easy, 12, 3, 208), ModeData(GameMode::Medium, 16, 4, 156),
                 ModeData(GameMode::Hard, MostCards, 4, 156)};
    for (int number = 0; number < BuiltInPictures; ++number)
        game.logoSprites.push_back(CardPicture(number));

    screen.Child("Background");
    const Node table = screen.Child("Table");
    BuildBoard(table, game);
    const auto board = ScoreBoard(table, 30);
    // This timer belongs to the game's own screen; it is not the scene's Timer that the lobby
    // uses.
    screen.Add<Timer>()->timerText = board.seconds;
    game.scoreTxt = board.score;
    // The result that players see is the host's, which counts the matches too.
    game.finalText = Body(table).Named("BonusTotal").Hidden();
    // The parent of the score text is its chip, so the points float up from below it.
    BuildScoreUp(*board.score.Owner().Parent(), game);

    game.tutorialImageGO = HowToPlay(screen);
    game.tutorialImageGO->Show();
    game.bonusGameStartingGO = BonusBanner(screen);
    BuildForm(screen, table, game);
    return screen;
}

} // namespace skyvale
