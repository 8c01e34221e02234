/*
 * Builds the walkthrough, the video tutorial and the popup panel. The walkthrough is a set of
 * sample screens under one view: an intro, a quiz question, a pair of cards and a final score.
 * TutorialManager receives their nodes and plays the steps, while KeepFresh callbacks derive
 * details such as the countdown ring from what it changes. Handlers of onFinished put texts and
 * button faces back, so that the same nodes serve the next run. BuildTutorials builds the views
 * first and then connects the buttons that start them.
 */
#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "engine/platform/Files.h"
#include "engine/ui/Screen.h"
#include "game/minigames/TutorialManager.h"
#include "game/ui/PopupManager.h"
#include "game/ui/SoundManager.h"
#include "scenes/minigames/MinigameScreens.h"
#include "scenes/minigames/Pieces.h"
#include "scenes/quiz/QuizWidgets.h"

namespace skyvale {
namespace {

using enum Alignment;

// Used in the quiz header and again in the final ranking, so that the player finds the same name
// in both.
const Wording PlayerName{"tutorialPlayerTxt", "You"};

/// A finger and a frame that lie over everything in `view` and keep to `target`.
Node PointAt(Node view, Node target)
{
    const Node frame = view.Child("Pointer").At(MiddleCenter).Hidden();
    frame.Background(Panel{.radius = Theme::Radius + 8, .border = Theme::Accent, .borderWidth = 6});
    Finger(frame.Child("Corner").Anchor({0.75f, 0.3f}, {0.75f, 0.3f}));
    // The target may move or change size when the window turns, so the frame is measured again at
    // each refresh. Adding 20 leaves a margin of 10 on each side.
    KeepFresh(frame, [frame, target] {
        frame->rect.size = SizeOf(*target) + Vec2::All(20);
        SetScreenPosition(*frame, Screen::FromWindow(WindowRectOf(*target).center()));
    });
    return frame;
}

void BuildIntro(Node view, TutorialManager& tutorial)
{
    const Node middle = view.Child("Intro").At(MiddleCenter).Width(600).FitHeight().Column();
    tutorial.logoGO = Logo(middle).Height(240);
    tutorial.stepbystepTxtGO = Heading(middle, {"tutorialIntroTxt", "How to play, step by step"});
}

void BuildSampleAnswers(Node answers, TutorialManager& tutorial)
{
    // The position of a text is the index that its button sends, so TutorialManager::RightAnswer
    // has to be the index of the right one here.
    const std::array<Wording, 4> texts{{{"tutorialAnswerATxt", "Mars"},
                                        {"tutorialAnswerBTxt", "Earth"},
                                        {"tutorialAnswerCTxt", "Venus"},
                                        {"tutorialAnswerDTxt", "Jupiter"}}};
    tutorial.highlightedSprite = PressedAnswerFace;
    for (int index = 0; index < std::ssize(texts); ++index) {
        const Widget<Button> answer = answers->Child(index).Get<Button>();
        Object& button = answer.Owner();
        // The quiz takes the letter away under a mark; here the marks just go over it.
        for (const auto* name : {"CheckMark", "RedCross", "AnswerText"})
            button.Child(name).SetParent(button);
        Word(button.Child("AnswerText"), texts[index]);

        // The buttons start disabled but keep their normal look, as in a real question.
        answer.Disabled()->greyWhenNotInteractable = false;
        // Must be subscribed before ClickTutorialAnsBtn, which then finds the cross of the button
        // just pressed. `button` refers to the object in the scene, so the capture stays good
        // after this turn of the loop.
        answer.OnClick(tutorial, [&tutorial, &button] { tutorial.crossGO = button.Child("RedCross"); });
        answer.OnClick(tutorial, &TutorialManager::ClickTutorialAnsBtn, index);
        tutorial.allAnswersBtn.push_back(answer);
        // The face is copied now, before a highlight can replace it, and is put back when the
        // tutorial ends.
        tutorial.onFinished.Subscribe(button, [answer, face = button.Get<Image>().sprite] { answer.Background(face); });
    }
    tutorial.checkMarkGO = answers->Child(TutorialManager::RightAnswer).Child("CheckMark");
    // A first value, so that crossGO is set even before a button has been pressed.
    tutorial.crossGO = answers->Child(0).Child("RedCross");
}

void BuildSampleQuestion(Node view, TutorialManager& tutorial)
{
    const Node screen = view.Child("SampleQuiz").Hidden();
    const QuestionViewParts parts = QuestionView(screen);
    const QuizHeaderParts header = QuizHeader(screen);
    Word(header.name, PlayerName);
    Word(parts.question, {"tutorialQuestionTxt", "Which planet do we live on?"});
    BuildSampleAnswers(parts.answers, tutorial);
    // Only the button components are switched off; the pictures stay, and the walkthrough still
    // points at the bonuses.
    for (const Widget<Button>& prop : {parts.pictureButton, parts.bonusCards, parts.bonusRing})
        prop->SetEnabled(false);

    ByOrientation(screen,
                  [parts](Node, bool landscape) { parts.Apply(landscape ? SidewaysQuestion : UprightQuestion); });
    // The full time is read once, from the text as it is built, before the tutorial counts it
    // down. If that text were 20, a countdown at 5 would fill 5 / 20 = 0.25 of the ring.
    KeepFresh(screen, [parts, seconds = parts.countdown->text.toFloat()] {
        parts.countdownRing->fillAmount = parts.countdown->text.toFloat() / seconds;
    });
    // Restoring the text is enough to reset the ring too, since the ring is worked out from it.
    tutorial.onFinished.Subscribe(tutorial, [parts, full = parts.countdown->text] { parts.countdown->text = full; });

    tutorial.quizViewGO = screen;
    tutorial.timerTxt = parts.countdown;
    const Node dial = *parts.countdown.Owner().Parent();
    const Node bonuses = *parts.bonusCards.Owner().Parent();
    // The pointers are stored in the order of this list: the question, the first answer, the
    // countdown, the header and the bonuses. A change here changes what each index in
    // highlightedFingerAnim points at.
    for (const Node target : {parts.questionBox, Node(parts.answers->Owner().Child(0)), dial, header.root, bonuses})
        tutorial.highlightedFingerAnim.push_back(PointAt(screen, target));
}

void BuildCardDemo(Node view, TutorialManager& tutorial)
{
    const Node screen = view.Child("SampleCards").Hidden();
    const auto score = ScoreBoard(screen, 30).score;
    const auto grid = screen.Child("Grid").At(MiddleCenter, 0, -100).FitWidth().FitHeight().Add<GridLayout>();
    grid->cellSize = Vec2::All(196);
    grid->spacing = Vec2::All(16);
    // Six cards in three columns make two rows, 3 * 196 + 2 * 16 = 620 wide.
    grid->constraintCount = 3;

    std::vector<Node> tiles;
    for (int id = 0; id < 6; ++id) {
        // The tile's own plate is cleared and the cover is a child of the tile, so a card here is
        // one node and needs no second grid as the real game does.
        tiles.push_back(CardTile(grid, Concat("Card", id), CardPicture(1)).Background({}));
        tiles.back().Child("Cover").Background(CardBack());
    }
    const Node first = tiles[0];
    // The first and the last card are a pair in opposite corners, so the two pointers stand well
    // apart. Only these two have their covers handed to the manager.
    const Node second = tiles[5];
    tutorial.bonusGameGridGO = screen;
    tutorial.firstCoverPairGO = first->Child("Cover");
    tutorial.secondCoverPairGO = second->Child("Cover");
    tutorial.matchedCard1Anim = first->Child("Face").Get<Animator>();
    tutorial.matchedCard2Anim = second->Child("Face").Get<Animator>();
    tutorial.bonusGameFinger1GO = PointAt(screen, first);
    tutorial.bonusGameFinger2GO = PointAt(screen, second);
    // The score follows the first card's animation, which CardTile leaves off: it reads 0 until
    // the match is celebrated, then 5, and falls back to 0 when the animation is switched off.
    KeepFresh(screen, [score, &tutorial] { score->text = tutorial.matchedCard1Anim->IsEnabled() ? "5" : "0"; });
}

Node SampleGameOver(Node view)
{
    const Node screen = view.Child("SampleGameOver").Hidden();
    const Node page = Page(screen);
    PopsIn(Art(page, "Trophy", "art/trophy.svg").Height(220));
    Title(page, Words::GameOver);

    const LeaderboardRowParts row = LeaderboardRow(page, 0);
    // The rank's text sits in a holder of its own, and that holder is what has to be shown.
    row.rank->Parent()->Show();
    Word(row.name, PlayerName);
    row.score->text = "180";
    Body(page, {"tutorialEndTxt", "The highest score wins. Now it is your turn!"});
    return screen;
}

void BuildWalkthrough(Node layer, TutorialManager& tutorial)
{
    // Within this view only the intro and the close button start visible; the sample screens, the
    // waiting panel and the banner are built hidden.
    const Node view = OpaqueView(layer, "Walkthrough").Hidden();
    tutorial.tutorialGO = view;
    BuildIntro(view, tutorial);
    BuildSampleQuestion(view, tutorial);
    tutorial.waitForServerGO = WaitingPanel(view).root.Hidden();
    tutorial.bonusGameStartingGO = BonusBanner(view);
    BuildCardDemo(view, tutorial);
    tutorial.gameOverGO = SampleGameOver(view);
    // The left of the top bar is taken by the sample quiz's header.
    CornerButton(view, "Back", "close", UpperRight).OnClick(tutorial, &TutorialManager::Leave);
}

void BuildVideoTutorial(Node layer, TutorialManager& tutorial)
{
    // On the sky, the filmed screens would pass for real ones.
    const Node view = View(layer, "VideoView").Background(Theme::Flat(Theme::Violet, 0)).Hidden();
    tutorial.videoTutorialGO = view;
    Heading(view, {"videoTutorialTitleTxt", "How to play"}).BestFit().Height(Theme::TopBar).Along(UpperCenter, 0, 130);

    const auto video =
        view.Child("Video").Fill({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin}).Add<VideoPlayer>();
    video->cornerRadius = Theme::Radius;
    video->Open(Paths::Assets() + "/video/tutorial.mp4", false);

    BackButton(view).OnClick(tutorial, &TutorialManager::Leave);
    // The two buttons share one corner and one handler, told apart by 0 and 1. The second starts
    // hidden, so that just one of them shows at first.
    tutorial.volumeMuteBtn = CornerButton(view, "MuteVideo", "speaker", UpperRight)
                                 .OnClick(tutorial, &TutorialManager::TutorialSoundBtnClick, 0);
    tutorial.volumeUnmuteBtn = CornerButton(view, "UnmuteVideo", "speaker-off", UpperRight)
                                   .OnClick(tutorial, &TutorialManager::TutorialSoundBtnClick, 1)
                                   .Hidden();
}

void BuildPopup(Node layer, PopupManager& popups)
{
    const Node panel = Pane(layer, "Popup").Background(Theme::Rimmed(Theme::Accent)).FitHeight();
    // Either way it lies over the sample question's picture, and clear of the countdown.
    ByOrientation(panel, [](Node popup, bool landscape) {
        popup.At(UpperCenter, 0, landscape ? Theme::Gap : 2 * Theme::TopBar).Width(landscape ? 520 : Theme::PageWidth);
    });
    popups.popupGO = PopsIn(panel).Hidden();
    popups.popupText = Body(panel).Bold().Named("PopupText");
}

} // namespace

// The start buttons are found by name, so the screens that hold them must exist by now. The views
// are built before the handlers below because the music check reads videoTutorialGO.
void BuildTutorials(const GameScene& scene)
{
    TutorialManager& tutorial = scene.Manager<TutorialManager>();
    BuildWalkthrough(scene.tutorials, tutorial);
    BuildVideoTutorial(scene.tutorials, tutorial);
    BuildPopup(scene.tutorials, scene.Manager<PopupManager>());

    // The button that was pressed keeps the focus under the tutorial, where a key could press it again.
    const auto startWith = [&](const QString& button, void (TutorialManager::*start)()) {
        // `start` is captured by value, since it is a parameter that is gone when the click comes;
        // the manager outlives this function and is captured by reference.
        scene.Find(button)->Get<Button>().onClick.Subscribe(tutorial, [&tutorial, start] {
            if (!tutorial.IsRunning())
                (tutorial.*start)();
        });
    };
    startWith("Tutorial", &TutorialManager::StartTutorial);
    startWith("VideoTutorial", &TutorialManager::StartVideoTutorial);

    // updateDataBtn is dereferenced right here, so it must have been set before this function
    // runs.
    tutorial.onFinished.Subscribe(*tutorial.updateDataBtn, &Object::Show);

    // The clip brings its own music.
    SoundManager& sounds = scene.Manager<SoundManager>();
    // Music depends on whether the video view is shown and not on the button that opened or closed
    // it, so whichever way the view is left, the music comes back.
    const auto isMusicWanted = [&tutorial] { return !tutorial.videoTutorialGO->IsActive(); };
    tutorial.Watch(isMusicWanted, [&sounds](bool wanted) { sounds.ChangeBackgroundMusicOnOff(wanted); });
}

} // namespace skyvale
