/*
 * Builds the pieces of the quiz screens and returns handles to the parts that change during play.
 * Texts such as the score and the countdown get placeholders, and click handlers are left to the
 * caller. QuestionView is the largest piece: it assembles the picture, the countdown strip, the
 * question and the answer buttons, then takes its sizes from a QuestionLayout. Within a piece,
 * children are added from back to front, so the order of the calls also decides what is drawn over
 * what.
 */
#include "scenes/quiz/QuizWidgets.h"

#include "engine/core/Log.h"
#include "game/session/QuizManager.h"

namespace skyvale {
namespace {

using enum Alignment;

// The badge spans 22 to 82 from the button's left edge. With the same gap after it, the answer
// text starts at 60 + 2 * 22 = 104.
constexpr float BadgeSize = 60;
constexpr float BadgeInset = 22;
/// A raised face stands on its lip, so its middle is a little above the button's.
constexpr float FaceLift = 3;
constexpr QColor Unlit = Theme::Rgb(0x8C8CB4);
/// 14 pixels on a phone of 360×640. A question or an answer gets room rather than being drawn smaller.
constexpr int SmallestQuizText = 28;

// The badge, the letter and the icon of a mark all go through here, so they share one spot.
// Returning the same widget type lets the caller go on chaining.
template <class T>
Widget<T> OnBadge(Widget<T> widget)
{
    return widget.Size(BadgeSize).At(MiddleLeft, BadgeInset, FaceLift);
}

/// Turns the whole button green or red, with an icon where the letter was.
void Mark(Node button, const QString& name, QColor color, const QString& icon)
{
    Panel face = Theme::Flat(color);
    face.border = Theme::White;
    face.borderWidth = 5;
    // The mark fills the button, so its badge is placed from the same edges as the letter's and
    // lands exactly on it.
    const Node mark = button.Child(name).Fill().Background(face).Hidden();
    const Node badge = OnBadge(mark.Child("Badge")).Background(Theme::Flat(Theme::White, Theme::Round));
    Icon(badge, icon, 42).Color(color).At(MiddleCenter);
}

Widget<Button> BonusButton(Node parent, const QString& name, const QString& icon)
{
    const auto button = BareButton(parent, name, Theme::Raised(Theme::Accent, 22)).Size(116, Theme::Touch);
    Icon(button, icon, 42).Color(Theme::Ink).At(UpperCenter, 0, 7);
    Note(button, {"bonusTxt", "Bonus"})
        .Named("Label")
        .Color(Theme::Ink)
        .Bold()
        .FontSize(21)
        .BestFit(14)
        .Height(34)
        .Along(LowerCenter, 6, 6);
    return button;
}

// The panel has a border and no fill colour, so only the outline is drawn. Both rings of the dial
// are made here and therefore coincide, with the remaining time lying over the track.
Widget<Image> Ring(Node dial, const QString& name, QColor color)
{
    const auto ring = Art(dial, name).Fill();
    ring->sprite = Panel{.radius = Theme::Round, .border = color, .borderWidth = 8};
    ring->fill = Image::Fill::Ring;
    return ring;
}

} // namespace

// The width is fixed and the score takes what it needs, so a longer score leaves the name less
// room. The name then shrinks, down to size 16.
QuizHeaderParts QuizHeader(Node parent)
{
    const Node header = parent.Child("QuizHeader").Size(340, 72).At(UpperLeft, Theme::Margin, Theme::Gap + 8);
    header.Background(Theme::Glass(Theme::Round)).Row(8).Padding(24, 6);
    const auto name = Note(header).Named("Nickname").Left().Color(Theme::White).BestFit(16).Grow().Height(56);
    Icon(header, "star", 34).Color(Theme::Accent);
    const auto score = Body(header, "0").Named("TotalScore").Bold().Color(Theme::Accent).FitWidth();
    return {header, name, score};
}

// The index picks both the letter and the colour: 2 gives "C" and the third entry of
// Theme::Answers. An index past the end of the colours is refused by at().
Widget<Button> AnswerButton(Node parent, int index)
{
    const QString letter = QChar('A' + index);
    const auto button = BareButton(parent, letter, Theme::Raised(Theme::Answers.at(index))).With<AnswerScript>();
    OnBadge(button.Child("Badge")).Background(Theme::Flat(Theme::Rgb(0x120E36, 90), Theme::Round));
    // The marks come before the letter and the answer text, which stay in front, so the answer can
    // be read on the green or red. Letter and icon share a spot and would overlap if shown
    // together.
    Mark(button, "CheckMark", Theme::Right, "check");
    Mark(button, "RedCross", Theme::Wrong, "cross");
    OnBadge(Body(button, letter)).Named("alpha").Bold().Color(Theme::White);
    Body(button)
        .Named("AnswerText")
        .Left()
        .Bold()
        .Color(Theme::White)
        .FontSize(Theme::ButtonSize)
        .BestFit(SmallestQuizText)
        .Fill({BadgeSize + 2 * BadgeInset, Theme::Margin, 4, 10});
    // It lights up once it can be pressed. Only the face is dimmed until then, for the text is being read.
    KeepFresh(button, [button] {
        Image& face = button.Owner().Get<Image>();
        // A pressed answer stays bright even when it can no longer be used. It is recognised by
        // its sprite, so the highlight put on it must be made from the same PressedAnswerFace.
        face.color = button->IsUsable() || face.sprite == Sprite(PressedAnswerFace) ? Theme::White : Unlit;
    });
    return button;
}

// Box and grid are meant to line up: sideways, two cells of 540 and the spacing of 16 make 1096,
// the width of the question box. Change one and the others must follow.
void QuestionViewParts::Apply(const QuestionLayout& layout) const
{
    questionBox->rect.size = layout.questionBox;
    pictureHolder->rect.scale = Vec2::All(layout.pictureScale);
    answers->cellSize = layout.answerCell;
    answers->constraintCount = layout.answerColumns;
}

QuestionViewParts QuestionView(Node parent)
{
    const Node view = parent.Child("QuestionView").Column(AnswerSpacing);
    view.Padding({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin});

    // Both parts grow by fixed shares, so nothing moves when the answer buttons come and go.
    const Node stage = view.Child("Stage").Grow(45).MaxWidth(SidewaysQuestion.questionBox.x);
    // It stands on the floor of the stage, away from the strip at the top. At the sideways scale
    // of 0.8 its height of 304 is drawn as about 243.
    const Node pictureHolder = stage.Child("PictureHolder").Size(Theme::PageWidth, 304).At(LowerCenter);
    const auto pictureButton = BareButton(pictureHolder, "QuestionPicture").Fill();
    const auto picture = Art(pictureButton, "Picture", "art/question.svg").Fill();
    picture->cornerRadius = Theme::Radius;

    const Node strip = stage.Child("Strip").Height(Theme::Touch).Along(UpperCenter).Row(12);
    const Node dial = strip.Child("Dial").Size(Theme::Touch).Background(Theme::Flat(Theme::Glass().fill, Theme::Round));
    Ring(dial, "Track", Theme::Rgb(0xFFFFFF, 40));
    const auto ring = Ring(dial, "TimeLeft", Theme::Accent);
    const auto countdown = Heading(dial, "20").Named("Countdown").FontSize(36).Fill();
    const auto number = Body(strip).Named("QuestionNumber").Bold().Width(100);
    Spacer(strip);
    const auto cards = BonusButton(strip, "BonusCards", "cards");
    const auto ringGame = BonusButton(strip, "BonusRing", "ring");

    const Node box = PopsIn(Bright(view.Child("QuestionBox").Background(Theme::Flat(Theme::White))));
    const auto question =
        Heading(box, {}).Named("QuestionText").FontSize(38).BestFit(SmallestQuizText).Fill({28, 28, 10, 10});

    const auto answers = view.Child("Answers").Grow(55).Add<GridLayout>();
    answers->spacing = Vec2::All(AnswerSpacing);
    // There are as many buttons as colours, and WireAnswers counts the children, so the two stay
    // in step.
    for (int index = 0; index < std::ssize(Theme::Answers); ++index)
        AnswerButton(answers, index);

    // The values are matched to the fields by position alone. Neighbours of one type, such as the
    // two bonus buttons, could be swapped here without an error from the compiler.
    const QuestionViewParts parts{view,    number, countdown, ring, stage,    pictureHolder, pictureButton,
                                  picture, cards,  ringGame,  box,  question, answers};
    parts.Apply(UprightQuestion);
    return parts;
}

WaitingPanelParts WaitingPanel(Node parent)
{
    const Node view = parent.Child("WaitingPanel");
    const Node pane = PopsIn(Pane(view)).Width(560).FitHeight().At(MiddleCenter);
    Spinner(pane);
    const Node forQuestion = Heading(pane, {"waitingForQuestionTxt", "Get ready for the next question…"});
    const Node forPlayer = Heading(pane, {"waitingForPlayerTxt", "Waiting for another player to finish…"});
    // One message starts hidden, and the pane fits its height to its content, so whoever shows one
    // message has to hide the other.
    return {view, forQuestion.Named("WaitingForQuestion"), forPlayer.Named("WaitingForPlayer").Hidden()};
}

LeaderboardRowParts LeaderboardRow(Node parent, int index)
{
    constexpr std::array Medals{Theme::Accent, Theme::Rgb(0xC9CEE0), Theme::Rgb(0xE6A878), Theme::Mist};
    const bool isWinner = index == 0;

    const Node row = Bright(parent.Child(Concat("Row", index + 1)).Height(isWinner ? 92 : 76).Hidden());
    // Added first and filling the row, so that its background lies behind the name and the score.
    const Node rank = row.Child("Rank").Fill().Background(Theme::Flat(isWinner ? Theme::Rgb(0xFFF1CF) : Theme::White));
    const Node medal = rank.Child("Medal").Size(56).At(MiddleLeft, 16);
    Body(medal.Background(Theme::Flat(Medals.at(index), Theme::Round)), QString::number(index + 1)).Bold().Fill();

    // The name keeps clear of both sides: the medal ends at 16 + 56 = 72, and the score takes 116
    // + 16 = 132 from the right.
    const auto name = Body(row).Named("Name").Left().Bold().BestFit().Fill({92, 140, 4, 4});
    const auto score = Heading(row, {}).Named("Score").Color(Theme::Violet).BestFit().Size(116, 68).At(MiddleRight, 16);
    return {rank, name, score};
}

} // namespace skyvale
