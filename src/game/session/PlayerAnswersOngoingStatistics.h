#pragma once

#include "engine/core/Component.h"

namespace skyvale {

enum class AnswersStatOngoingStates {
    CORRECT = 0,
    WRONG = 1,
    SCORRED_OK = 2,
    SCORRED_PERFECT = 3,
    SCORRED_BADLY = 4,
    CORRECT_AFTER_SEVERAL_WRONG = 5,
};

/// Follows the player's runs of right and wrong answers, and announces after each answer how the run stands, for the
/// voice-overs to comment on.
class PlayerAnswersOngoingStatistics : public Component {
public:
    static inline Ref<PlayerAnswersOngoingStatistics> Instance;
    /// The new state, and the number of answers in the run.
    using AnswerStateChanged = Event<AnswersStatOngoingStates, int>;
    static inline AnswerStateChanged onAnswerStateChanged;

    int ongoingCorrectAnswers = 0;
    int ongoingWrongAnswers = 0;

    void OnAddAnswerState(bool isCorrect);
    void AddCorrectAnswer();
    void AddWrongAnswer();
    void ChangeAnswersState(AnswersStatOngoingStates newState, int numAnswersInRow);

private:
    void Awake() override { Instance = this; }
    void Start() override;
};

} // namespace skyvale
