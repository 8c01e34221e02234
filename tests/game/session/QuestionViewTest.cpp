#include "engine/media/AudioSource.h"
#include "engine/media/Pictures.h"
#include "engine/media/VideoPlayer.h"
#include "engine/ui/Label.h"
#include "game/content/Selection.h"
#include "game/session/PlayerAnswersOngoingStatistics.h"
#include "game/session/SessionTest.h"
#include "game/ui/SoundManager.h"
#include "support/Fixtures.h"
#include "support/Waiting.h"

namespace skyvale {
namespace {

using namespace testing;

const QString Finished = "ReceiveClientsFinishedAnswering";

/// Ann is a guest, and the test asks the questions.
class QuestionView : public SessionTest {
protected:
    void Begin()
    {
        UseQuiz(quiz);
        master = &JoinAsGuest();
        master->finishesQuestions = false;
        master->TellEndpoints("StartQuizLevel");
    }

    void Ask(int index)
    {
        master->TellEndpoints("ShowQuestionOnClient", {index});
        player->Run(Moment);
    }

    void Reveal()
    {
        Await([] { return !View().isQuestionShowing; });
        master->TellEndpoints("ShowCorrectAns");
        player->Run(Moment);
    }

    void Press(const QString& answer)
    {
        player->Tap(Concat("Answers/", char('A' + WaitForQuestion(*player).answers.indexOf(answer))));
    }

    /// The answers whose buttons show that mark.
    static QStringList Marked(const QString& mark)
    {
        QStringList answers;
        for (const Ref<UiText>& text : View().answerText)
            if (text->Owner().Parent()->Child(mark).IsActiveInHierarchy())
                answers << text->text;
        return answers;
    }

    ScriptedMember* master = nullptr;
};

TEST_F(QuestionView, TypesTheAnswersInOneSizeBeforeTheyCanBePressed)
{
    const QString longAnswer = QString("a very long answer ").repeated(5) + "indeed";
    quiz.questionList[0].answers = {{"Short", true}, {longAnswer, false}};
    Begin();
    Ask(0);
    EXPECT_EQ(player->Find("Countdown")->text, "5");

    player->Run(1);
    EXPECT_TRUE(player->Sees("Answers/B"));
    EXPECT_FALSE(player->CanPress("Answers/A"));
    EXPECT_FALSE(player->Reads(longAnswer));

    EXPECT_THAT(WaitForQuestion(*player).answers, UnorderedElementsAre("Short", longAnswer));
    EXPECT_FALSE(player->Sees("Answers/C"));
    for (const char* size : {"720 1280", "1280 720"}) {
        player->Do(Concat("resize ", size));
        player->Run(Moment);
        EXPECT_THAT(player->Overflowing(), IsEmpty()) << size;
        EXPECT_EQ(View().answerText[0]->fontSize, View().answerText[1]->fontSize);
    }
}

TEST_F(QuestionView, TypesAnAnswerAWholeClusterAtATime)
{
    const QString family = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466";
    const QString flag = "\U0001F1F8\U0001F1E6";
    const QString behWithFatha = "\u0628\u064E";
    const QString keycap = "1\uFE0F\u20E3";
    const QStringList typedInTurn{family,
                                  family + "H",
                                  family + "Hi",
                                  family + "Hi" + flag,
                                  family + "Hi" + flag + behWithFatha,
                                  family + "Hi" + flag + behWithFatha + keycap};
    quiz.questionList[0].answers = {{typedInTurn.back(), true}, {"No", false}};
    Begin();
    Ask(0);

    // What each answer text showed, each change once, and when it first showed it.
    std::vector<QStringList> shown(View().answerText.size());
    std::vector<std::vector<double>> at(shown.size());
    for (int frame = 0; frame < 600 && !player->CanPress("Answers/A"); ++frame) {
        for (std::size_t each = 0; each < shown.size(); ++each) {
            const QString& text = View().answerText[each]->text;
            if (shown[each].isEmpty() || shown[each].back() != text) {
                shown[each] << text;
                at[each].push_back(Clock::Time());
            }
        }
        player->RunFrame();
    }
    const auto typed =
        std::ranges::find_if(shown, [&](const QStringList& texts) { return texts.contains(typedInTurn.back()); });
    ASSERT_NE(typed, shown.end());
    const auto cleared = typed->lastIndexOf("");
    ASSERT_EQ(typed->mid(cleared + 1), typedInTurn);

    // Eight letters as the player counts them, in two answers: one every 2/8 s.
    const std::vector<double>& times = at[std::size_t(typed - shown.begin())];
    for (auto letter = std::size_t(cleared + 2); letter < times.size(); ++letter)
        EXPECT_NEAR(times[letter] - times[letter - 1], 0.25, 1.0 / 60 + 1e-6) << "letter " << letter - cleared - 1;
}

/// What a player sees of the question's texts and its picture, in window pixels.
struct Legibility {
    /// The question's, then those of the answers typed so far.
    std::vector<float> sizes;
    int pictureHeight = 0;
    /// How far the answer buttons reach down.
    int answersBottom = 0;

    explicit Legibility(Player& player)
    {
        for (const ScreenItem& item : player.Look().items) {
            if (PathEndsWith(item.path, "QuestionText") || PathEndsWith(item.path, "AnswerText"))
                sizes.push_back(item.size);
            else if (item.name == "QuestionPicture")
                pictureHeight = item.rect[3];
            else if (item.path.contains("/Answers/") && item.name.size() == 1)
                answersBottom = std::max(answersBottom, item.rect[1] + item.rect[3]);
        }
    }
};

TEST_F(QuestionView, ALongQuestionTakesThePicturesRoomRatherThanGoBelowAReadableSize)
{
    const QString longQuestion =
        "Long before satellites and telescopes, sailors crossing open water at night steered by the stars, and many of "
        "them learned to find one faint ringed world low over the horizon in late summer. Which planet, famous for its "
        "bright icy rings, were they seeing?";
    const std::vector<Answer> longAnswers{{"Saturn, the ringed giant that is sixth in line from the Sun", true},
                                          {"Mars, the small dusty red planet right next to our Earth", false},
                                          {"Venus", false},
                                          {"Mercury", false}};
    QImage wide(960, 510, QImage::Format_RGB32);
    wide.fill(Qt::darkBlue);
    Files::WriteBytes(data.filePath("wide.png"), Pictures::EncodePng(wide));
    // An ordinary question, the long one with its own picture and with its category's, and the ordinary one again.
    auto& questions = quiz.questionList;
    questions[0].spritePath = data.filePath("wide.png");
    questions[0].answers = {{"Saturn", true}, {"Mars", false}, {"Venus", false}, {"Mercury", false}};
    questions[3] = questions[0];
    for (const int index : {1, 2}) {
        questions[index].question = longQuestion;
        questions[index].answers = longAnswers;
    }
    questions[1].spritePath = questions[0].spritePath;
    View().totalQuestionTime = 8;
    Begin();

    for (const QSize window : {QSize(360, 640), QSize(720, 1280), QSize(1280, 720)}) {
        player->Do(Concat("resize ", window.width(), " ", window.height()));
        const std::string size = Concat(window.width(), "x", window.height()).toStdString();
        // 14 pixels on the smallest phone, and as much more as the window is larger.
        const float readable = 14 * float(std::min(window.width(), window.height())) / 360;
        std::vector<Legibility> seen;
        for (int index = 0; index < 4; ++index) {
            Ask(index);
            player->Run(1);
            const Legibility typing(*player);
            WaitForQuestion(*player);
            const Legibility typed(*player);
            EXPECT_THAT(typed.sizes, Each(Ge(readable))) << size << " question " << index;
            EXPECT_EQ(typed.sizes.size(), 5);
            // Each answer is typed in at the size it ends with.
            ASSERT_THAT(typing.sizes, SizeIs(AllOf(Gt(1), Lt(5))));
            EXPECT_THAT(typing.sizes, ElementsAreArray(typed.sizes.data(), typing.sizes.size()))
                << size << " question " << index;
            EXPECT_THAT(player->Overflowing(), IsEmpty()) << size << " question " << index;
            EXPECT_LE(typed.answersBottom, window.height()) << size << " question " << index;
            seen.push_back(typed);
            Reveal();
        }
        const Legibility& ordinary = seen.front();
        EXPECT_EQ(seen.back().pictureHeight, ordinary.pictureHeight) << size;
        EXPECT_EQ(seen.back().sizes, ordinary.sizes) << size;
        for (const int index : {1, 2})
            EXPECT_LT(seen[index].pictureHeight, ordinary.pictureHeight) << size << " question " << index;
    }
}

TEST_F(QuestionView, APictureGivesUpAllItsRoomAndGetsItBackWithTheNextQuestion)
{
    quiz.questionList[1].question =
        QString("Which of these stars, seen low over the sea on a clear night, ").repeated(12);
    View().totalQuestionTime = 8;
    Begin();
    player->Do("resize 360 640");

    std::vector<Legibility> seen;
    for (const int index : {0, 1, 2}) {
        Ask(index);
        WaitForQuestion(*player);
        seen.emplace_back(*player);
        EXPECT_THAT(seen.back().sizes, Each(Ge(14))) << "question " << index;
        EXPECT_THAT(player->Overflowing(), IsEmpty()) << "question " << index;
        Reveal();
    }
    EXPECT_EQ(seen[1].pictureHeight, 0);
    EXPECT_GT(seen[2].pictureHeight, 0);
    EXPECT_EQ(seen[2].pictureHeight, seen[0].pictureHeight);
}

/// Long questions, long answers and both, in English and in Arabic, where a twin draws each text from the right.
class LongTexts : public QuestionView, public WithParamInterface<QString> {
protected:
    struct Words {
        QString sentence;
        /// About 90 letters, twice in a long answer.
        QString answerHalf;
        QStringList shortAnswers;
    };

    const Words& Language() const
    {
        static const Words english{"Which of these stars, seen low over the sea on a clear night, ",
                                   ", the brightest star of the whole night sky, rising in winter just after Orion",
                                   {"Sirius", "Vega", "Rigel", "Deneb"}};
        static const Words arabic{"أي هذه النجوم، التي تُرى منخفضة فوق البحر في ليلة صافية، ",
                                  "، ألمع نجم في سماء الليل كلها، يشرق في الشتاء بعد الجبار بقليل ويتلألأ بكل الألوان",
                                  {"الشعرى", "النسر الواقع", "رجل الجبار", "ذنب الدجاجة"}};
        return GetParam() == "ar" ? arabic : english;
    }

    std::vector<Answer> AnswersOf(int repeats) const
    {
        std::vector<Answer> answers;
        for (const QString& name : Language().shortAnswers)
            answers.push_back({name + Language().answerHalf.repeated(2 * repeats), answers.empty()});
        return answers;
    }
};

TEST_P(LongTexts, EveryAnswerStaysOnTheScreenHoweverLongTheQuestionAndTheAnswers)
{
    if (GetParam() == "ar")
        Prefs::SetString(Selection::LanguageKey, GetParam());
    struct Case {
        const char* what;
        int sentences;
        /// Each long answer is about 180 letters, repeated that many times; 0 for short answers.
        int answerRepeats;
        /// Whether the texts can stay at the smallest size of the game's texts or above.
        bool readable = true;
    };
    const std::vector<Case> cases{{"a long question", 9, 0}, {"a longer question", 13, 0},
                                  {"long answers", 1, 1},    {"both long", 9, 1},
                                  {"both longer", 13, 1},    {"far too long", 40, 3, false}};
    quiz.questionList.resize(cases.size() + 1, quiz.questionList.front());
    quiz.questionList.back().answers = AnswersOf(0);
    for (std::size_t index = 0; index < cases.size(); ++index) {
        quiz.questionList[index].question = Language().sentence.repeated(cases[index].sentences);
        quiz.questionList[index].answers = AnswersOf(cases[index].answerRepeats);
    }
    View().totalQuestionTime = 8;
    // The twins come a few seconds after the screen.
    player->Run(3);
    Begin();
    for (const QSize window : {QSize(360, 640), QSize(720, 1280), QSize(1280, 720)}) {
        player->Do(Concat("resize ", window.width(), " ", window.height()));
        // 8 pixels on the smallest phone, and as much more as the window is larger.
        const float smallest = 8 * float(std::min(window.width(), window.height())) / 360;
        for (std::size_t index = 0; index <= cases.size(); ++index) {
            const std::string trace = Concat(window.width(), "x", window.height(), " ",
                                             index < cases.size() ? cases[index].what : "an ordinary question again")
                                          .toStdString();
            SCOPED_TRACE(trace);
            Ask(int(index));
            WaitForQuestion(*player);
            int answers = 0;
            for (const ScreenItem& item : player->Look().items) {
                if (!item.path.contains("/Answers/") || item.name.size() != 1)
                    continue;
                ++answers;
                EXPECT_TRUE(QRect(0, 0, window.width(), window.height())
                                .contains(QRect(item.rect[0], item.rect[1], item.rect[2], item.rect[3])))
                    << trace << " " << item.name.toStdString();
                EXPECT_TRUE(item.pressable) << trace << " " << item.name.toStdString();
            }
            EXPECT_EQ(answers, 4) << trace;
            EXPECT_THAT(player->Overflowing(), IsEmpty()) << trace;
            if (index == cases.size() || cases[index].readable)
                EXPECT_THAT(Legibility(*player).sizes, Each(Ge(smallest))) << trace;
            Reveal();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, LongTexts, Values("en", "ar"), [](const auto& info) { return info.param.toStdString(); });

TEST_F(QuestionView, MarksAndScoresAPressByTheAnswerItself)
{
    // `rightAnswer` names only the last right answer, and the first one where there is none.
    quiz.questionList[0].answers = {{"One", true}, {"Two", true}};
    quiz.questionList[1].answers = {{"One", false}, {"Two", false}};
    quiz.questionList[1].rightAnswer = 0;
    Begin();

    Ask(0);
    Press("One");
    EXPECT_THAT(Marked("CheckMark"), ElementsAre("One"));
    EXPECT_EQ(player->Find("TotalScore")->text, "20");
    EXPECT_FALSE(player->TryTap("Answers/A") || player->TryTap("Answers/B"));
    player->Run(1.5f);
    EXPECT_THAT(Marked("CheckMark"), IsEmpty());
    EXPECT_EQ(master->Heard(Finished), 0);
    Reveal();

    Ask(1);
    Press("One");
    EXPECT_THAT(Marked("RedCross"), ElementsAre("One"));
    Reveal();
    EXPECT_THAT(Marked("CheckMark"), IsEmpty());

    EXPECT_THAT(View().statistics.statisticAnswList,
                ElementsAre(StatisticsAnswer{100, 7, "Stars", true}, StatisticsAnswer{101, 7, "Stars", false}));
    EXPECT_THAT(SoundManager::Instance->source->Played(), ElementsAre("sounds/correct.wav", "sounds/wrong.wav"));
}

TEST_F(QuestionView, RevealsOnceAndOnlyAfterItsOwnEnd)
{
    Begin();
    Ask(0);
    WaitForQuestion(*player);
    master->TellEndpoints("ShowCorrectAns");
    Ask(1);
    EXPECT_THAT(Marked("CheckMark"), IsEmpty());
    EXPECT_EQ(WaitForQuestion(*player).text, "Question 0");

    Reveal();
    Reveal();
    EXPECT_THAT(Marked("CheckMark"), ElementsAre("Yes"));
    EXPECT_THAT(Outcomes(), ElementsAre(false));
    EXPECT_EQ(PlayerAnswersOngoingStatistics::Instance->ongoingWrongAnswers, 1);
    player->Run(2);
    EXPECT_TRUE(player->Sees("WaitingForQuestion"));
    EXPECT_EQ(master->Heard(Finished), 1);
}

TEST_F(QuestionView, ALonePlayerEndsEachQuestionOnce)
{
    Host();
    Start();
    AnswerQuestion(*player, quiz, true);
    EXPECT_NEAR(Await([] { return !View().isQuestionShowing; }), 2, Moment);

    // Here the countdown runs out before the two seconds after the press do.
    WaitForQuestion(*player);
    Await([] { return View().questionTimerTxt->text == "1"; });
    AnswerQuestion(*player, quiz, false);
    AnswerQuestion(*player, quiz, true);
    AwaitGameOver();

    EXPECT_THAT(Outcomes(), ElementsAre(true, false, true));
    EXPECT_THAT(Standings(*player), ElementsAre("Ann 40"));
    EXPECT_EQ(Report().totalNumOfCorrectAnswers, 2);
}

TEST_F(QuestionView, SitsOutAQuestionThatItDoesNotHave)
{
    Begin();
    player->Run(5);
    for (const int index : {-1, 6})
        Ask(index);
    EXPECT_EQ(master->Heard(Finished), 2);
    EXPECT_EQ(log.Count("not in this device's quiz"), 2);
    EXPECT_TRUE(player->Sees("WaitingForQuestion"));
    EXPECT_THAT(Outcomes(), IsEmpty());
}

TEST_F(QuestionView, PlaysTheVideoFirstAndSkipsOneThatNeverComes)
{
    web.On("/clip.mp4", {.body = Files::ReadBytes(Fixture("red-then-blue-880.mp4")).value()});
    web.On("/stalled.mp4", {.fault = FakeWebServer::Fault::Stall});
    quiz.questionList[0].videoPath = web.Url("/clip.mp4");
    quiz.questionList[1].videoPath = web.Url("/stalled.mp4");
    Begin();

    // Videos open in real time, so the game's clock stands still for it.
    Ask(0);
    VideoPlayer& video = *View().questionMediaPlayer;
    ASSERT_TRUE(Eventually([&] {
        game->engine.world.Step(0);
        return video.HasVideo();
    }));
    const float duration = video.Duration();
    EXPECT_NEAR(Await([] { return View().isQuestionShowing; }), duration + 3, 2 * Moment);
    Reveal();

    Ask(1);
    EXPECT_NEAR(Await([] { return View().isQuestionShowing; }), 10, 2 * Moment);
}

TEST_F(QuestionView, ChoosesThePictureByQuestionThenCategory)
{
    const auto store = [](const QString& path, int side) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(Qt::red);
        Files::WriteBytes(path, Pictures::EncodePng(picture));
    };
    Prefs::SetString(Selection::CampaignKey, "Stars");
    Files::WriteText(ContentPaths::CharacterPicture("Stars", 0), "no picture");
    store(ContentPaths::CharacterPicture("Stars", 3), 30);
    store(data.filePath("own.png"), 40);
    View().CheckAndLoadDownloadedCategoryImages();
    player->Run(3 + Moment);

    auto& questions = quiz.questionList;
    questions[0].typeIndex = 4;
    questions[1].spritePath = data.filePath("own.png");
    questions[2].spritePath = data.filePath("missing.png");
    questions[3].typeIndex = 0;
    questions[4].typeIndex = 11;
    View().totalQuestionTime = 0.5f;
    Begin();

    const float standard = View().defaultQuestionSprite.NativeSize().x;
    for (int index = 0; const float side : {30.f, 40.f, 40.f, standard, standard}) {
        Ask(index++);
        EXPECT_EQ(View().questionImage->sprite.NativeSize().x, side) << "question " << index;
        EXPECT_EQ(View().categoryImageGO->rect.scale, Vec2::All(1));
        player->Do("tap QuestionPicture");
        EXPECT_EQ(View().categoryImageGO->rect.scale, Vec2::All(1.1f));
        Reveal();
    }
}

} // namespace
} // namespace skyvale
