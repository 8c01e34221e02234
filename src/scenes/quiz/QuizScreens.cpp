/*
 * Builds the quiz's views as node trees and stores handles to their parts in the managers that run
 * the game. BuildQuizScreens gives each view a level of its own in one ViewStack, and the order of
 * those calls decides which view covers which. A view is on or off by its own active flag, while
 * the stack only hides the levels behind the frontmost one that is on. The shapes come from the
 * widget functions; here they get click handlers, starting visibility and their places in the
 * managers' fields.
 */
#include "scenes/quiz/QuizScreens.h"

#include "engine/core/Log.h"
#include "engine/media/VideoPlayer.h"
#include "game/session/ClientLeaderboard.h"
#include "game/session/ClientManager.h"
#include "game/session/QuizManager.h"
#include "game/ui/browser/CheckWebGLQuizUI.h"
#include "scenes/quiz/QuizWidgets.h"
#include "scenes/quiz/ViewStack.h"

namespace skyvale {
namespace {

using enum Alignment;

constexpr int BuiltInCharacters = 10;
// At most 4: LeaderboardRow looks up a medal colour for each index and has four of them, so a
// fifth row would throw.
constexpr int LeaderboardRows = 4;

void BuildHeader(Node layer, QuizManager& quiz)
{
    const QuizHeaderParts header = QuizHeader(layer);
    quiz.userNameTxt = header.name;
    quiz.totalScoreTxt = header.score;
}

// Unlike the other views, the panel's root is left active, so this rearmost level is what shows
// until a view in front of it is switched on.
void BuildWaitingPanel(Node level, QuizManager& quiz)
{
    const WaitingPanelParts panel = WaitingPanel(level);
    quiz.waitingServerGO = panel.root;
    quiz.waitingForQuestionGO = panel.forQuestion;
    quiz.waitingForPlayerGO = panel.forPlayer;
}

void BuildHowTo(Node level, ClientManager& client)
{
    const Node view = View(level, "HowToPlay").Hidden();
    const Node card = PopsIn(Card(Page(view)));
    Heading(card, {"howToPlayTxt", "How to play"});

    const auto step = [&card](const QString& icon, QColor color, const Wording& wording) {
        const Node row = card.Child("Step").Row();
        Badge(row, icon, color, 88);
        Body(row, wording).Left().BestFit().Grow().Height(104);
    };
    step("clock", Theme::Answers[0], {"howToTimeTxt", "Pick one answer within 20 seconds."});
    step("star", Theme::Answers[1], {"howToPointsTxt", "Every right answer earns 20 points."});
    step("cards", Theme::Answers[2], {"howToBonusTxt", "Answer first, then tap a bonus game for extra points."});
    client.tutorialImageGO = view;
}

void BuildVideoView(Node level, QuizManager& quiz)
{
    const Node view = level.Child("QuestionVideo").Hidden().Column().Gather(MiddleCenter);
    view.Padding({Theme::Margin, Theme::Margin, Theme::TopBar, Theme::Margin});

    const Node screen = view.Child("Screen");
    ByOrientation(screen, [](Node frame, bool landscape) {
        // The height follows from the width at 16:9, so 784 gives 784 * 9 / 16 = 441. The width is
        // a float, so the division drops no fraction.
        const float width = landscape ? 784 : Theme::PageWidth;
        frame.Size(width, width * 9 / 16);
    });
    Spinner(screen).At(MiddleCenter);
    const auto player = screen.Child("Video").Fill().Hidden().Add<VideoPlayer>();
    player->cornerRadius = Theme::Radius;

    const Node hint = view.Child("Hint").Column(12).MaxWidth(Theme::PageWidth);
    Heading(hint, {"watchVideoTxt", "Watch closely: a question follows"}).Named("WatchHint").BestFit().Height(64);
    quiz.memoryProgressBar = ProgressBar(hint, "MemoryBar");
    quiz.memoryProgressBar->fillAmount = 1;
    // ProgressBar returns the image that fills up, so the size of the whole bar is set on that
    // image's parent.
    Node(*quiz.memoryProgressBar->Owner().Parent()).Size(120, 8);
    quiz.memoryImageGO = hint;
    quiz.questionMediaPlayer = player;
    quiz.videoQuestionGO = view;
}

// One index ties everything together: the button at child position 2 passes 2 to PressAnswerBtn,
// and its text and normal face are entry 2 of their lists. This holds only while the grid contains
// nothing but answer buttons and the lists start empty, since entries are appended.
void WireAnswers(const QuestionViewParts& view, QuizManager& quiz)
{
    for (int index = 0; index < view.answers.Owner().ChildCount(); ++index) {
        Object& button = view.answers.Owner().Child(index);
        button.Get<Button>().onClick.Subscribe(quiz, &QuizManager::PressAnswerBtn, index);
        quiz.answerText.emplace_back(button.Child("AnswerText").Get<UiText>());
        // The view gives all answers one size.
        quiz.answerText.back()->bestFit = false;
        // Read while the button still has the face it was built with, so that this look can be
        // restored after a highlight.
        quiz.normalBackgroundBtnSpr.push_back(button.Get<Image>().sprite);
    }
    quiz.normalHighlightBtnSpr = {PressedAnswerFace};
}

// Puts a layout into the form CheckWebGLQuizUI takes. One scale serves both x and y, so the
// sideways 0.8 becomes {0.8, 0.8, 1} and the picture keeps its proportions.
WebGLQuizScreenUIData MeasuresOf(const QuestionLayout& layout, webGLScreenOrientationTypes orientation)
{
    return {.orientationType = orientation,
            .questionTxtboxWidthHeight = layout.questionBox,
            .questionImageHolderScale = {layout.pictureScale, layout.pictureScale, 1},
            .answersGridDetails = {.padding = PaddingDetails(),
                                   .cellSize = layout.answerCell,
                                   .cellSpacing = Vec2::All(AnswerSpacing),
                                   .gridConstraintCount = layout.answerColumns}};
}

void WireLayouts(const QuestionViewParts& view, CheckWebGLQuizUI& layouts)
{
    layouts.questionTextBoxHolder = view.questionBox;
    layouts.questionImgBoxHolder = view.pictureHolder;
    layouts.answersGridHolder = view.answers;
    layouts.quizScreenSetting = {MeasuresOf(UprightQuestion, webGLScreenOrientationTypes::Portrait),
                                 MeasuresOf(SidewaysQuestion, webGLScreenOrientationTypes::Landscape)};
}

void BuildQuestionView(Node level, QuizManager& quiz, CheckWebGLQuizUI& layouts)
{
    const QuestionViewParts view = QuestionView(level);
    WireLayouts(view, layouts);
    quiz.QuestionViewGO = view.root.Hidden();
    quiz.questionText = view.question;
    quiz.questionStageGO = view.stage;
    quiz.pictureHolderGO = view.pictureHolder;
    quiz.questionBoxGO = view.questionBox;
    quiz.answersGrid = view.answers;
    quiz.questionNumberTxt = view.number;
    quiz.questionTimerTxt = view.countdown;
    quiz.questionTimerRing = view.countdownRing;
    WireAnswers(view, quiz);

    quiz.categoryImageGO = view.pictureButton.OnClick(quiz, &QuizManager::QuestionImageClick);
    quiz.questionImage = view.picture;
    // Has to be read before a question sets its own picture, for at this point it is still the one
    // the view was built with.
    quiz.defaultQuestionSprite = view.picture->sprite;
    for (int slot = 0; slot < BuiltInCharacters; ++slot)
        quiz.categorySpriteImgs.push_back(Sprite::Load(Concat("art/characters/", slot, ".svg")));

    quiz.bonusCardsBtn = view.bonusCards.OnClick(quiz, &QuizManager::TakeBonus, BonusGame::Cards);
    quiz.bonusRingBtn = view.bonusRing.OnClick(quiz, &QuizManager::TakeBonus, BonusGame::Ring);

    const auto verdict = [&view](const QString& name, const QString& icon, QColor color) {
        return Icon(view.root, icon, 240).Named(name).Color(color).At(MiddleCenter).Hidden();
    };
    quiz.checkMarkAnswerScreen = verdict("RightVerdict", "check", Theme::Right);
    quiz.redCrossAnswerScreen = verdict("WrongVerdict", "cross", Theme::Wrong);
}

using Cells = std::vector<Ref<Object>>;

// Appends one entry per row to each list, so an index means the same row in all three. The lists
// must start empty for entry 0 to be the top row.
Node BuildRows(Node page, Cells& ranks, Cells& names, Cells& scores)
{
    const Node rows = PopsIn(page.Child("Rows")).Column(10);
    for (int index = 0; index < LeaderboardRows; ++index) {
        const LeaderboardRowParts row = LeaderboardRow(rows, index);
        ranks.push_back(row.rank);
        names.push_back(row.name);
        scores.push_back(row.score);
    }
    return rows;
}

void BuildLeaderboard(Node level, ClientManager& client, ClientLeaderboard& board)
{
    // Two switches, one inside the other: the standings are seen only when both are on. ViewStack
    // asks the panel alone, so an active panel covers the levels behind it even while the inner
    // view is off.
    const Node panel = level.Child("Leaderboard").Hidden();
    const Node view = View(panel, "Standings");
    const Node page = Page(view);
    Title(page, {"leaderboardTxt", "Leaderboard"});
    BuildRows(page, board.rankNumber, board.playerName, board.score);
    board.LeaderboardGO = panel;
    client.inGameLeaderboardGO = view;
}

void BuildGameOver(Node level, ClientManager& client, ClientLeaderboard& board)
{
    const Node view = View(level, "GameOver").Hidden();
    const Node page = Page(view);

    const Node banner = page.Child("Banner").Row();
    const Node trophy = PopsIn(Art(banner, "Trophy", "art/trophy.svg"));
    Title(banner, Words::GameOver).FitWidth();
    ByOrientation(banner, [trophy](Node line, bool landscape) {
        line.Sideways(landscape);
        trophy.Size(landscape ? 104 : 280);
    });

    BuildRows(page, board.rankNumberFinal, board.playerNameFinal, board.scoreFinal);
    const Ref<Object> pending = Body(page, {"waitingForScoresTxt", "Waiting for everyone's score…"}).Named("Pending");
    const auto hasScores = [&board] { return board.isShowingLeaderboard; };
    // The notice is the reverse of the board's flag: it goes when the scores are shown and returns
    // if the flag is cleared. The watch runs on the board, whose flag it reads by reference.
    board.Watch(hasScores, [pending](bool shown) { pending->SetActive(!shown); });

    const Node buttons = page.Child("Buttons").Row();
    client.quitBtnGO = IconButton(buttons, "Quit", "exit").OnClick(client, &ClientManager::QuitGame).Hidden();
    client.startNewGameBtn = PrimaryButton(buttons, "NewGame", {"newGameTxt", "New game"}, "refresh")
                                 .Grow()
                                 .OnClick(client, &ClientManager::RestartScene)
                                 .Hidden();
    client.shareBtnGO = IconButton(buttons, "Share", "share").Hidden();
    client.finalLeaderboardGO = view;
}

} // namespace

void BuildQuizScreens(const GameScene& scene)
{
    ClientManager& client = scene.Manager<ClientManager>();
    QuizManager& quiz = scene.Manager<QuizManager>();
    ClientLeaderboard& board = scene.Manager<ClientLeaderboard>();
    client.quizViewGO = scene.quiz;
    // The result of Find is used at once, so the object named GameTitle must exist before this
    // runs.
    client.gameNameTextAPI = scene.Find("GameTitle")->Get<UiText>();

    // The stack asks the first child of each level whether it is on, so every level must have its
    // view before the stack next looks. Later levels lie in front: game over covers a question,
    // and a question covers the leaderboard.
    ViewStack& views = *scene.quiz.Child("Views").Add<ViewStack>();
    BuildWaitingPanel(views.AddLevel(), quiz);
    BuildLeaderboard(views.AddLevel(), client, board);
    BuildHowTo(views.AddLevel(), client);
    BuildVideoView(views.AddLevel(), quiz);
    BuildQuestionView(views.AddLevel(), quiz, scene.Manager<CheckWebGLQuizUI>());
    BuildGameOver(views.AddLevel(), client, board);
    // The header goes on the quiz itself and not on a level, so the stack never hides it along
    // with a view.
    BuildHeader(scene.quiz, quiz);
}

} // namespace skyvale
