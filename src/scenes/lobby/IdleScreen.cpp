#include "game/ui/EntryScreens.h"
#include "scenes/lobby/LobbyParts.h"
#include "scenes/lobby/LobbyScreens.h"

namespace skyvale {
namespace {

constexpr float HeroSize = 460;
constexpr float HeroFrame = 8;
constexpr float HeroRadius = 56;

void Hero(Node parent)
{
    const Node frame =
        parent.Child("Hero").Size(HeroSize).Background(Theme::Flat(Theme::Rgb(0xFFFFFF, 70), HeroRadius));
    const auto picture = Art(frame, "SplashImage", "art/splash.svg").Fill(Insets::All(HeroFrame));
    picture->fit = Fit::Cover;
    picture->cornerRadius = HeroRadius - HeroFrame;
}

void Tile(Node row, const QString& name, const Wording& wording, const QString& icon, QColor color)
{
    const Node tile = BareButton(row, name, Theme::Glass()).Grow();
    tile.Column(6).Padding(8, 14).Gather(Alignment::MiddleCenter);
    Badge(tile, icon, color, 76);
    Body(tile, wording).Named("Label").FontSize(Theme::NoteSize).Bold().Height(40).BestFit();
}

} // namespace

void BuildIdleScreen(const GameScene& scene)
{
    const Node view = View(scene.idle, "IdleScreen");
    const auto [picture, menu] = Spread(view);
    Logo(picture).Height(200);
    Hero(picture);

    Heading(menu, {"gameTitleTxt", "Skyvale Team Quiz"}).Named("GameTitle").Height(72).BestFit();
    const auto play = PrimaryButton(menu, "Play", {"playTxt", "Play"}, "play").Height(116);
    const Node extras = menu.Child("Extras").Row(14).Height(156);
    Tile(extras, "CardGame", {"cardGameTileTxt", "Cards"}, "cards", Theme::Answers[0]);
    Tile(extras, "RingGame", {"ringGameTileTxt", "Ring"}, "ring", Theme::Answers[1]);
    Tile(extras, "Tutorial", {"tutorialTileTxt", "Tutorial"}, "help", Theme::Answers[2]);
    Tile(extras, "VideoTutorial", {"videoTileTxt", "Video"}, "video", Theme::Answers[3]);

    auto& opener = play.Owner().Add<SetActiveGO>();
    opener.target = view;
    opener.lobbyObject = scene.lobby;
    play.OnClick(opener, &SetActiveGO::SetTargetActive);

    auto& idle = scene.Manager<idleScreen>();
    idle.IdleScreenGO = view;
    idle.RegistrationGO = scene.lobby;
    idle.QuizViewGO = scene.quiz;
}

} // namespace skyvale
