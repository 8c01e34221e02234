/*
 * Makes the parts that the mini-games and the walkthrough have in common: the score board, the
 * play area, cards, the bonus banner and the pointing finger. The functions build nodes under a
 * given parent and return them for the caller to place or fill. Motion comes from small poses that
 * turn a moment from 0 to 1 into a scale, an angle or a position.
 */
#include "scenes/minigames/Pieces.h"

#include "engine/core/Log.h"
#include "game/minigames/GameManager.h"

#include <algorithm>
#include <numbers>

namespace skyvale {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

class ShrinkToFit : public Component {
    // Fits the area as soon as it is enabled, without waiting for the first update at the wrong
    // scale.
    void OnEnable() override { Update(); }

    void Update() override
    {
        const Vec2 room = SizeOf(*Owner().Parent());
        const Vec2 size = SizeOf(Owner());
        // A layout may not have given a size yet, and dividing by zero must be avoided; the old
        // scale then stays. The limit of 1 means that an area is shrunk but not enlarged: 656 by
        // 880 in a room of 600 by 900 gets 600 / 656, about 0.91.
        if (size.x > 0 && size.y > 0)
            Owner().rect.scale = Vec2::All(std::min({room.x / size.x, room.y / size.y, 1.0f}));
    }
};

Widget<UiText> Counter(Node board, const QString& name, const QString& icon, int value)
{
    const Node chip = board.Child(name + "Chip").Size(196, 80).Background(Theme::Glass(Theme::Round)).Row(10);
    Icon(chip, icon, 44).Color(Theme::Accent);
    // Returns the text and not the chip; a caller that needs the chip takes the text's parent, as
    // the card game does.
    return Heading(chip, QString::number(value)).Named(name).Size(96, 64).BestFit();
}

void Cheer(Object& face, float moment)
{
    // The swell is 0 at both ends, so the face starts and finishes upright at FaceScale. In
    // between it grows by up to a fifth and rocks twice to each side, for instance to about -11
    // degrees at moment 0.375.
    const float swell = std::sin(Pi * moment);
    face.rect.scale = Vec2::All(GameManager::FaceScale * (1 + 0.2f * swell));
    face.rect.rotation.z = 12 * swell * std::sin(4 * Pi * moment);
}

} // namespace

ScoreBoardParts ScoreBoard(Node parent, int seconds)
{
    const Node board = parent.Child("ScoreBoard").Along(Alignment::UpperCenter).Height(Theme::TopBar).Row();
    // Braces evaluate their elements from left to right, so the clock is added to the row before
    // the star.
    return {board, Counter(board, "SecondsLeft", "clock", seconds), Counter(board, "Score", "star", 0)};
}

Node PlayArea(Node parent, const QString& name)
{
    // ShrinkToFit measures its parent, so the area needs this wrapper, which spans just the space
    // below the top bar.
    const Node room = parent.Child(name + "Room").Fill({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin});
    return room.Child(name).At(Alignment::MiddleCenter).With<ShrinkToFit>();
}

Node CardTile(Node parent, const QString& name, const Sprite& picture)
{
    const Node tile = parent.Child(name).Background(Theme::Flat(Theme::White, 40));
    // Larger than the tile, so that at its scale it leaves only a rim.
    const Node face = tile.Child("Face").Anchor(Vec2::All(-0.15f), Vec2::All(1.15f)).Background(picture);
    face->rect.scale = Vec2::All(GameManager::FaceScale);
    const auto matched = face.Add<Animator>();
    matched->states = {{.name = "Matched", .seconds = 0.8f, .pose = Cheer}};
    matched->SetEnabled(false);
    return tile;
}

Sprite CardPicture(int number)
{
    Sprite picture = Sprite::Load(Concat("art/characters/", number, ".svg"));
    picture.name = QString::number(number);
    return picture;
}

Sprite CardBack()
{
    return Sprite::Load("art/card-back.svg");
}

Node CardFan(Node parent)
{
    const Node fan = parent.Child("Fan").Height(250);
    for (const float side : {-1.0f, 1.0f}) {
        // The left card leans 14 degrees one way and the right one as far the other, so they
        // spread out from the middle.
        const Node card = fan.Child("Card").At(Alignment::MiddleCenter, 130 * side, -14).Size(190);
        card.Background(CardBack())->rect.rotation.z = -14 * side;
    }
    CardTile(fan, "Card", CardPicture(0)).At(Alignment::MiddleCenter).Size(210);
    return fan;
}

Node BonusBanner(Node parent)
{
    const Node banner = OpaqueView(parent, "BonusBanner").Hidden();
    const Node middle = PopsIn(banner.Child("Middle").At(Alignment::MiddleCenter).Width(620).FitHeight().Column());
    CardFan(middle);
    Title(middle, {"bonusGameStartingTxt", "Bonus game!"});
    return banner;
}

Node Finger(Node target)
{
    const Node finger = Art(target, "Finger", "art/finger.svg").At(Alignment::MiddleCenter).Size(104, 130);
    // The pivot is the middle of the top edge, where the fingertip is, so the tilt turns the hand
    // around the tip and leaves the tip in place.
    finger->rect.pivot = {0.5f, 1};
    finger->rect.rotation.z = 20;
    // The factor runs from 1 down to 0 and back to 1, so the tip starts (9, -26) away, touches the
    // target at half time and returns. Equal ends let the state follow itself without a jump.
    const auto tap = [](Object& object, float moment) {
        object.rect.position = Vec2{9, -26} * (0.5f + 0.5f * std::cos(2 * Pi * moment));
    };
    finger.Add<Animator>()->states = {{.name = "Tap", .seconds = 0.8f, .pose = tap, .next = "Tap"}};
    return finger;
}

} // namespace skyvale
