/*
 * Builds the entry screen: a picture in one half, and in the other the title, the play button and
 * a row of four tiles. The play button works through a SetActiveGO component that is given this
 * view and the lobby, while the idleScreen manager receives the roots of the three stages it deals
 * with.
 */
#include "game/ui/EntryScreens.h"
#include "scenes/Widgets.h"
#include "scenes/lobby/LobbyScreens.h"

namespace skyvale {
namespace {

void BuildPictures(Node column)
{
    const Node logo = Logo(column);
    // The settings look this node up by its name to attach their tap handler, so a new name has to
    // be changed there too.
    const auto hero = Art(column, "SplashImage", "art/splash.svg");
    hero->cornerRadius = 48;
    // Both pictures shrink in landscape, from 220 and 480 to 180 and 360, because the column then
    // has less height.
    ByOrientation(column, [logo, hero](Node, bool landscape) {
        logo.Height(landscape ? 180 : 220);
        hero.Size(landscape ? 360 : 480);
    });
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
    BuildPictures(picture);

    Heading(menu, {"gameTitleTxt", "Skyvale Team Quiz"}).Named("GameTitle").Height(72).BestFit();
    const auto play = PrimaryButton(menu, "Play", {"playTxt", "Play"}, "play").Height(116);
    const Node extras = menu.Child("Extras").Row(14).Height(156);
    Tile(extras, "CardGame", {"cardGameTileTxt", "Cards"}, "cards", Theme::Answers[0]);
    Tile(extras, "RingGame", {"ringGameTileTxt", "Ring"}, "ring", Theme::Answers[1]);
    Tile(extras, "Tutorial", {"tutorialTileTxt", "Tutorial"}, "help", Theme::Answers[2]);
    Tile(extras, "VideoTutorial", {"videoTileTxt", "Video"}, "video", Theme::Answers[3]);

    // The component sits on the play button itself, so it lives exactly as long as the click that
    // calls it.
    auto& opener = play.Owner().Add<SetActiveGO>();
    opener.target = view;
    opener.lobbyObject = scene.lobby;
    play.OnClick(opener, &SetActiveGO::SetTargetActive);

    auto& idle = scene.Manager<idleScreen>();
    idle.IdleScreenGO = view;
    // This is the whole lobby node, not just the registration view inside it, so switching it also
    // affects the hosting screens and the messages.
    idle.RegistrationGO = scene.lobby;
    idle.QuizViewGO = scene.quiz;
}

} // namespace skyvale
