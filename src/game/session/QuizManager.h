#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/content/QuizRecords.h"
#include "game/session/SessionRecords.h"

namespace skyvale {

class Button;
class GridLayout;
class Image;
class UiText;
class VideoPlayer;

/// Marks an answer button. The object is named by its letter and has the children "CheckMark", "RedCross" and
/// "alpha", the letter's text.
class AnswerScript : public Component {};

enum class BonusGame { Cards, Ring };

/// The question view of this device. It shows the question that the master chose, takes and scores the player's one
/// answer, announces the question's end and reveals the right answer. Each question ends once and leaves one
/// statistic, whatever the player does in between.
///
/// The player may leave a running question for a bonus game. `onBonusOpening` then asks the mini-games to put that
/// game up, and the question stays open until the game hands back through
/// `ClientManager::SendServerBonusGameFinished`, which leads to `HideBonusGame` and `onBonusClosed`.
class QuizManager : public Component {
public:
    static inline Ref<QuizManager> Instance;
    /// Whether the answer was right; raised once for each question.
    using SetAnswerState = Event<bool>;
    static inline SetAnswerState OnSetAnswerState;

    /// For the cards this comes just before `bonusScreenGO` is shown and `GameManager::Instance` is restarted.
    Event<BonusGame> onBonusOpening;
    Event<> onBonusClosed;

    /// The built-in quiz, for a device without a campaign.
    QString pathToRead = "TextData/Question";
    float totalQuestionTime = 20;

    Ref<Object> QuestionViewGO;
    Ref<UiText> questionText, questionNumberTxt, questionTimerTxt, totalScoreTxt, userNameTxt;
    Ref<Image> questionTimerRing;
    /// In button order; the parent of each is its button.
    std::vector<Ref<UiText>> answerText;
    std::vector<Sprite> normalHighlightBtnSpr, normalBackgroundBtnSpr;
    Ref<Object> checkMarkAnswerScreen, redCrossAnswerScreen;

    /// The panel's parts, from the top: the stage of the picture, with the countdown's strip along its top; the box of
    /// the question; the grid of the answers. A text that would be drawn too small to read takes room from the
    /// picture's height.
    Ref<Object> questionStageGO, pictureHolderGO, questionBoxGO;
    Ref<GridLayout> answersGrid;

    Ref<Object> categoryImageGO;
    Ref<Image> questionImage;
    /// Slot i belongs to the category whose code is i + 1.
    std::vector<Sprite> categorySpriteImgs;
    Sprite defaultQuestionSprite;

    Ref<VideoPlayer> questionMediaPlayer;
    Ref<Object> videoQuestionGO, memoryImageGO;
    Ref<Image> memoryProgressBar;

    /// The waiting panel, and its two messages.
    Ref<Object> waitingServerGO, waitingForQuestionGO, waitingForPlayerGO;
    Ref<Object> bonusCardsBtn, bonusRingBtn;
    /// The card game's screen. The mini-games set it.
    Ref<Object> bonusScreenGO;

    Quiz allQuiz;
    Quiz shuffledQuiz;
    int currentQuestionID = 0;
    /// The button that holds the right answer; -1 when the question has none.
    int currentCorrectAns = -1;
    /// The points from answers alone.
    int quizScore = 0;
    Statistics statistics;
    /// A question is running and its end has not been announced.
    bool isQuestionShowing = false;
    bool isPlayerPressedAns = false;
    bool isBonusPlaying = false;
    bool isScaled = false;
    bool showMemoryProgress = false;

    void LoadFromJson();
    void CheckAndLoadDownloadedCategoryImages();

    /// Plays the question's video, if it has one, and then shows it.
    void ShowQuestionWithDelay(int id);
    void ShowQuestion(int id);
    void HideQuestion();
    void ShowWaitingText();
    void QuestionImageClick();

    void PressAnswerBtn(int choiceID);
    /// Announces the end of the running question. While a bonus game is up, that waits for its hand-back.
    void EndQuestion();
    void ShowCorrectAnsFromServer();
    void AddStatAnswerToList(const Question& question, int questionID, bool isCorrect);
    void SendPlayerDataToServer();

    /// Each game is offered once, while a question other than the last is running.
    bool IsBonusOffered(BonusGame game) const;
    void TakeBonus(BonusGame game);
    /// Puts the card game up, in the mode of that number.
    void LoadBonusGamePlay(int mode);
    void HideBonusGame();

private:
    /// How far the last question that the master asked has come on this device.
    enum class Stage { Idle, Video, Running, Ended };

    void Awake() override { BecomeInstance(Instance); }
    void Start() override;
    void Update() override;

    // The question: QuizManager.cpp
    Sequence _loadFromJson();
    Sequence _ShowQuestionWithDelay(int id);
    bool IsInQuiz(int id) const;
    void CloseLastQuestion();
    void SkipQuestion(int id);
    void ShowScore();
    void ShowWaitingPanel(bool forPlayer);
    void StartQuestionTimer();
    void StopQuestionTimer();
    Sequence _StartQuestionTimer(float seconds);
    void ShowTimeLeft(float seconds);

    // Its picture and video: QuestionMedia.cpp
    Sequence _CheckAndLoadDownloadedCategoryImages();
    void CheckQuestionImageVideo();
    void ResetImageSize();
    Sequence ShowVideoQuestion(QString path);
    void HideVideoQuestionView();

    // Its answer buttons: AnswerButtons.cpp
    Object& AnswerButton(int index) const;
    int AnswerButtonCount() const { return int(answerText.size()); }
    void DealAnswers(std::vector<Answer> answers);
    void _CheckAnswerTextSize();
    Sequence ShowAnswersWithDelay();
    void EnableDisableAnswerBtns(bool state);
    void EmptyText();
    void StopTyping();
    void Highlight(Object& button);
    void ShowCheckMark(AnswerScript& btn, bool answerCorrect);
    Sequence ClearMarksSoon();
    void ShowMark(Object& button, bool isRight);
    void ClearMarks();

    // Room to read them: ReadableTexts.cpp
    /// A measure that the layout owns, and that a long text may stretch for a question. A value other than the one
    /// last set here is the layout's new usual one.
    class Stretch {
    public:
        /// Puts the usual value back, and returns it.
        float Release(float& field);
        void Set(float& field, float value) { field = set_ = value; }

    private:
        float usual_ = 0;
        float set_ = -1;
    };
    void FitTexts();
    void GiveRoomBack();
    void MakeRoomToRead();

    // Answering: Answering.cpp
    void Score(int choiceID);
    void SetAftermath(Sequence wait);
    void RecordOutcome(bool isCorrect);
    void CountUnansweredAsWrong();
    Sequence QuestionFinishForOneUser();
    Sequence WaitForOthers();
    Sequence ShowRightAnswerCheckMark();

    // Bonus games: BonusGames.cpp
    void LeaveQuestionFor(BonusGame game);
    void ShowBonusOffers();

    Stage stage_ = Stage::Idle;
    /// A copy, because a finished download may reload the quiz at any moment.
    Question question_;
    /// In button order.
    std::vector<Answer> shownAnswers_;
    Vec2 fittedAnswerBox_;
    Vec2 fittedPanel_;
    Stretch boxHeight_, cellHeight_, pictureHeight_;
    /// The question's smallest size while it has the room to be drawn at it.
    int readableQuestionSize_ = 0;
    bool isOutcomeDue_ = false;
    bool isSetAside_ = false;
    std::vector<BonusGame> bonusesTaken_;

    SequenceHandle questionTimeCoroutine;
    SequenceHandle typing_;
    SequenceHandle mark_;
    /// The one wait that follows an answer, an end or a reveal. Each replaces the one before.
    SequenceHandle aftermath_;
};

} // namespace skyvale
