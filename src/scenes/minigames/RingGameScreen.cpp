/*
 * Builds the template of the ring game, in which a ball flies out from the middle and must meet
 * the ring's part of its own colour. A part's number is the link between its tag, its colour and
 * its symbol, and the ball holds its colours and symbols in the same order. BuildArena puts
 * together ring, colliders, portal and ball and hands them to GameController and PortalController;
 * messages, scores and instructions follow. The drawing of ring and ball is kept apart from their
 * colliders, so that the instructions can reuse the pictures alone.
 */
#include "engine/core/Contacts.h"
#include "engine/core/Log.h"
#include "game/minigames/BallController.h"
#include "game/minigames/GameController.h"
#include "game/minigames/PortalController.h"
#include "game/ui/SoundManager.h"
#include "scenes/minigames/MinigameScreens.h"
#include "scenes/minigames/Pieces.h"

#include <QtMath>

namespace skyvale {
namespace {

// The ring's two radii are drawn into its picture as well, by tools/media/ring.py.
constexpr float OuterRadius = 300;
// The parts' colliders lie on this inner edge, since the ball comes from the middle and meets it
// first.
constexpr float InnerRadius = 236;
// Lies well outside the ring, so a ball touches the bound only after it has passed the ring.
constexpr float BoundRadius = 420;
/// At full scale; the ball flies at a quarter of it.
constexpr float BallRadius = 136;
/// Gives the player about a second and a half for the first balls.
constexpr float UnitLength = 28;

// The index is also the number of the part's tag and of its symbol picture. Each part covers a
// quarter of the circle, so a different count of colours needs other angles and another arc
// picture too.
constexpr std::array Colors{Theme::Accent, Theme::Rgb(0x4FC8F7), Theme::Rgb(0xFF8FC0), Theme::Rgb(0xB9A2FF)};

Sprite Symbol(int number)
{
    return Sprite::Load(Concat("art/ring/symbol-", number, ".svg"));
}

// Zero degrees points right and the angle grows towards the top: a radius of 268 at 90 degrees
// gives (0, 268).
Vec2 OnCircle(float radius, float degrees)
{
    return Vec2{std::cos(qDegreesToRadians(degrees)), std::sin(qDegreesToRadians(degrees))} * radius;
}

void AddArcCollider(Node node, float radius, int degrees)
{
    const auto edge = node.Add<EdgeCollider>();
    // Both ends are included, so 90 degrees give 10 points, and 360 give 37, the last of which
    // closes the circle. An angle that is no multiple of 10 would be cut short.
    for (int angle = 0; angle <= degrees; angle += 10)
        edge->points.push_back(OnCircle(radius, float(angle)));
}

Node RingPicture(Node parent)
{
    const Node ring = parent.Child("Ring").At(Alignment::MiddleCenter).Size(2 * OuterRadius);
    for (int number = 0; number < int(Colors.size()); ++number) {
        const Node part = ring.Child(Concat("Part", number)).Tagged(BallController::TagOf(number));
        part->rect.rotation.z = 90 * float(number);
        // The arc fills the upper right quarter of its part, and the part's own rotation carries
        // it to its place.
        Art(part, "Arc", "art/ring/part.svg").Anchor(Vec2::All(0.5f), Vec2::All(1)).Color(Colors[number]);
        for (const float angle : {20.0f, 45.0f, 70.0f}) {
            // Symbols sit midway between the two edges, at (300 + 236) / 2 = 268.
            const Vec2 place = OnCircle((OuterRadius + InnerRadius) / 2, angle);
            const auto symbol = Art(part, "Symbol").At(Alignment::MiddleCenter, place.x, place.y).Size(42);
            // Turned so that the top of the symbol points outwards: at 45 degrees it leans 45 to
            // the right.
            symbol.Color(Theme::Ink).Background(Symbol(number)).Owner().rect.rotation.z = angle - 90;
        }
    }
    return ring;
}

Widget<Image> BallPicture(Node parent)
{
    const auto ball = Art(parent, "Ball", "art/ring/ball.svg").At(Alignment::MiddleCenter);
    Art(ball, "Symbol").At(Alignment::MiddleCenter).Size(1.3f * BallRadius).Color(Theme::Ink);
    return ball.Size(4 * BallRadius, 2 * BallRadius);
}

Node BuildBall(Node arena)
{
    const Node ball = BallPicture(arena).Hidden();
    // The collider is narrower than the picture, which is twice as wide as it is high; only the
    // round ball makes contact.
    ball.Add<CircleCollider>()->radius = BallRadius;
    BallController& controller = *ball.Add<BallController>();
    controller.unitLength = UnitLength;
    controller.symbolImage = ball->Child("Symbol").Get<Image>();
    // The two lists are filled in step, so that one index picks a colour and its symbol together.
    for (int number = 0; number < int(Colors.size()); ++number) {
        controller.color.push_back(Colors[number]);
        controller.symbols.push_back(Symbol(number));
    }
    return ball;
}

Node BuildArena(Node screen, GameController& game)
{
    const Node arena = PlayArea(screen, "Field").Size(2 * OuterRadius + 40).Child("Arena");
    arena.Background(Theme::Glass(Theme::Round));
    game.mainCamera = arena;

    game.ring = RingPicture(arena);
    // Scaled down, the ring reaches from about 189 to 240 from the middle. The outer bound hangs
    // under the arena, so its radius stays 420.
    game.ring->rect.scale = Vec2::All(0.8f);
    // The same arc from 0 to 90 degrees does for each part, because it turns and shrinks with the
    // part that holds it.
    for (Object* part : game.ring->Children())
        AddArcCollider(*part, InnerRadius, 90);
    AddArcCollider(arena.Child("OuterBound").Tagged(BallController::OuterBoundTag), BoundRadius, 360);

    const Node portal =
        arena.Child("Portal").At(Alignment::MiddleCenter).Size(96).Background(Theme::Glass(Theme::Round));
    game.portalController = portal.Add<PortalController>();
    // At a quarter of its size the ball has a radius of 136 * 0.25 = 34.
    game.portalController->scaleTo = Vec2::All(0.25f);
    game.portalController->ballClone = BuildBall(arena);
    return arena;
}

/// A message in the middle of the ring.
Node InRing(Node arena, const QString& name)
{
    // Small enough for the hole of the scaled ring, which is 2 * 236 * 0.8, about 378 across.
    const Node disc = arena.Child(name).At(Alignment::MiddleCenter).Size(350);
    return disc.Background(Theme::Flat(Theme::Night, Theme::Round))
        .Column(0)
        .Padding(30, 30)
        .Gather(Alignment::MiddleCenter);
}

void BuildMessages(Node arena, GameController& game)
{
    const Node getReady = InRing(arena, "GetReady");
    game.gamestartHUD = getReady;
    Body(getReady, {"ringReadyTxt", "Get ready"});
    // Hidden at first, while the words above it already show.
    game.counterTime = Title(getReady, "3").FontSize(140).Color(Theme::Accent).Named("CountIn").Hidden();

    const Node over = PopsIn(InRing(arena, "RunOver")).Hidden();
    game.gameOverHUD = over;
    Heading(over, {"ringFadedTxt", "The ring faded!"});
    Note(over, {"ringAgainTxt", "You keep your score."});
}

Node HowToPlay(Node screen)
{
    const auto [root, card] = Dialog(screen, "HowToPlay");
    Heading(card, {"ringHowToTitleTxt", "Catch the ball"});

    const Node example = card.Child("Example").Height(270).Child("Arena").At(Alignment::MiddleCenter).Size(640);
    // The example is built at full size and then scaled as a whole: 640 * 0.42 is about 269, which
    // just fits the height of 270.
    example.Background(Theme::Flat(Theme::Night, Theme::Round))->rect.scale = Vec2::All(0.42f);
    RingPicture(example);
    // Placed up and to the right, on the way to part 0, and given that part's colour and symbol,
    // so the example shows a right catch.
    const Node ball = BallPicture(example).Color(Colors[0]).At(Alignment::MiddleCenter, 70, 70);
    ball->rect.scale = Vec2::All(0.45f);
    ball->rect.rotation.z = 45;
    ball->Child("Symbol").Get<Image>().sprite = Symbol(0);
    // Hung on the outer node and not on the scaled arena, or the finger would shrink with it.
    Finger(card->Child("Example")).Anchor({0.82f, 0.62f}, {0.82f, 0.62f});

    Body(card,
         {"ringHowToTxt", "Tap anywhere to turn the ring. Meet the ball with the part of the same colour and symbol."});
    return root;
}

} // namespace

Node BuildRingGame(Node parent, const GameScene& scene)
{
    const Node screen = parent.Child("RingTemplate").Hidden();
    GameController& game = *screen.Add<GameController>();
    game.speedIncreaseCounter = 0.5f;
    game.bonusGameParent = parent;
    game.mainGO = scene.minigames;

    // The messages are added after the ring and the ball because they need the finished arena as
    // their parent.
    BuildMessages(BuildArena(screen, game), game);
    const auto board = ScoreBoard(screen, 60);
    game.gameresumeHUD = board.root.Hidden();
    game.bonusTimer = board.seconds;
    game.score = board.score;
    game.bonusGameTutorial = HowToPlay(screen);

    SoundManager& sounds = scene.Manager<SoundManager>();
    // These events belong to the class and not to one ball, so a single subscription covers the
    // copies as well. Building the template a second time would subscribe the sounds twice.
    BallController::onUpdateScore.Subscribe(sounds, &SoundManager::PlayCardMatchedSound);
    BallController::onWrongBall.Subscribe(sounds, &SoundManager::PlayWrongAnsSound);
    return screen;
}

} // namespace skyvale
