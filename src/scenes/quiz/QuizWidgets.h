#pragma once

#include "scenes/Widgets.h"

#include <array>

// The pieces of the quiz screens, not yet wired to anything, so that the walkthrough can show them too.

namespace skyvale {

/// The player's name and score, in the left part of the top bar.
struct QuizHeaderParts {
    Node root;
    Widget<UiText> name;
    Widget<UiText> score;
};
QuizHeaderParts QuizHeader(Node parent);

/// The button named "A" to "D", with the children "AnswerText", "alpha", "CheckMark" and "RedCross".
Widget<Button> AnswerButton(Node parent, int index);
inline const Panel PressedAnswerFace = Theme::Rimmed(Theme::Accent, Theme::Radius, 5);

/// The few measures by which the question view suits an upright window or one on its side.
struct QuestionLayout {
    Vec2 questionBox;
    float pictureScale = 1;
    Vec2 answerCell;
    int answerColumns = 1;
};
inline constexpr QuestionLayout UprightQuestion{{672, 190}, 1, {672, 110}, 1};
inline constexpr QuestionLayout SidewaysQuestion{{1096, 120}, 0.8f, {540, 104}, 2};
inline constexpr float AnswerSpacing = 16;

struct QuestionViewParts {
    Node root;
    Widget<UiText> number;
    /// Its parent is the dial.
    Widget<UiText> countdown;
    Widget<Image> countdownRing;
    /// The countdown's strip runs along its top, and the picture holder stands on its floor.
    Node stage;
    /// Scaled by the layout. The button inside it is scaled by the zoom.
    Node pictureHolder;
    Widget<Button> pictureButton;
    Widget<Image> picture;
    Widget<Button> bonusCards;
    Widget<Button> bonusRing;
    Node questionBox;
    Widget<UiText> question;
    Widget<GridLayout> answers;

    void Apply(const QuestionLayout& layout) const;
};
/// It starts with the upright layout.
QuestionViewParts QuestionView(Node parent);

/// Shows one of its two messages.
struct WaitingPanelParts {
    Node root;
    Node forQuestion;
    Node forPlayer;
};
WaitingPanelParts WaitingPanel(Node parent);

/// A row's look is part of its rank mark, so a row whose three cells are hidden shows nothing.
struct LeaderboardRowParts {
    Node rank;
    Widget<UiText> name;
    Widget<UiText> score;
};
LeaderboardRowParts LeaderboardRow(Node parent, int index);

} // namespace skyvale
