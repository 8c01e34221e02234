/*
 * Turns single answers into a comment on the current run. QuizManager raises an event for each
 * recorded outcome, including questions left unanswered, and one of the two counters here grows
 * while the other returns to zero. The resulting state and run length then go out to the
 * listeners.
 */
#include "game/session/PlayerAnswersOngoingStatistics.h"

#include "engine/core/Random.h"
#include "game/session/QuizManager.h"

namespace skyvale {

using enum AnswersStatOngoingStates;

void PlayerAnswersOngoingStatistics::Start()
{
    QuizManager::OnSetAnswerState.Subscribe(*this, &PlayerAnswersOngoingStatistics::OnAddAnswerState);
}

void PlayerAnswersOngoingStatistics::OnAddAnswerState(bool isCorrect)
{
    isCorrect ? AddCorrectAnswer() : AddWrongAnswer();
}

void PlayerAnswersOngoingStatistics::AddCorrectAnswer()
{
    // Right answers in a row give CORRECT or the comeback, then SCORRED_OK at 2 and
    // SCORRED_PERFECT from 3 on.
    const int run = ++ongoingCorrectAnswers;
    if (run > 1) {
        ChangeAnswersState(run == 2 ? SCORRED_OK : SCORRED_PERFECT, run);
    } else {
        // A comeback is remarked on about every other time, so that it stays a surprise.
        const bool isComeback = ongoingWrongAnswers >= 2 && Random::Range(1, 101) >= 50;
        ChangeAnswersState(isComeback ? CORRECT_AFTER_SEVERAL_WRONG : CORRECT, run);
    }
    // Cleared only now, because the comeback test above still needs the length of the wrong run.
    ongoingWrongAnswers = 0;
}

void PlayerAnswersOngoingStatistics::AddWrongAnswer()
{
    ongoingCorrectAnswers = 0;
    const int run = ++ongoingWrongAnswers;
    // Two wrong answers in a row are both WRONG; the third and later ones are SCORRED_BADLY.
    ChangeAnswersState(run > 2 ? SCORRED_BADLY : WRONG, run);
}

void PlayerAnswersOngoingStatistics::ChangeAnswersState(AnswersStatOngoingStates newState, int numAnswersInRow)
{
    onAnswerStateChanged.Raise(newState, numAnswersInRow);
}

} // namespace skyvale
