// The answer buttons: their texts, typed in letter by letter, and their marks.

#include "engine/core/Clock.h"
#include "engine/media/Clusters.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "game/session/QuestionRules.h"
#include "game/session/QuizManager.h"

#include <limits>
#include <utility>

namespace skyvale {
namespace {

constexpr float TypingDelay = 0.25f;
constexpr float MarkSeconds = 1.4f;

/// A letter is due every `delay` seconds from the start. Long answers come at less than a frame a letter, and a frame
/// then shows every letter that is due, so that four long answers are out in as many seconds as four short ones. A
/// letter is a whole cluster: a family comes at once rather than one member after another, and a letter with its
/// vowel marks.
Sequence TyperText(Ref<UiText> field, QString text, float delay)
{
    field->text.clear();
    const double start = Clock::Time();
    const std::vector<qsizetype> ends = Clusters::Bounds(text);
    for (std::size_t typed = 1; typed < ends.size(); ++typed) {
        field->text = text.left(ends[typed]);
        const double due = start + double(typed) * delay;
        if (typed + 1 == ends.size())
            co_await Seconds(0);
        else if (Clock::Time() < due)
            co_await Seconds(float(due - Clock::Time()));
    }
}

/// The largest font size at which `text` would fit into `field`.
int FittingSize(UiText& field, const QString& text)
{
    const QString shown = std::exchange(field.text, text);
    field.bestFit = true;
    const int size = field.BestFitSize();
    field.bestFit = false;
    field.text = shown;
    return size;
}

void SetLetter(Object& button, const QString& letter)
{
    if (Object* alpha = button.FindChild("alpha"))
        alpha->Get<UiText>().text = letter;
}

} // namespace

Object& QuizManager::AnswerButton(int index) const
{
    return answerText.at(index)->Owner().FindAbove<AnswerScript>()->Owner();
}

void QuizManager::DealAnswers(std::vector<Answer> answers)
{
    shownAnswers_ = AnswersToShow(std::move(answers), AnswerButtonCount());
    for (int index = 0; index < std::ssize(shownAnswers_); ++index)
        if (shownAnswers_[index].isCorrect)
            currentCorrectAns = index;
    FitTexts();
    typing_ = Run(ShowAnswersWithDelay());
}

/// Gives all answers one size, the largest at which each of them fits, so that none stands out.
void QuizManager::_CheckAnswerTextSize()
{
    if (shownAnswers_.empty())
        return;
    int size = std::numeric_limits<int>::max();
    for (std::size_t index = 0; index < shownAnswers_.size(); ++index)
        size = std::min(size, FittingSize(*answerText[index], shownAnswers_[index].answer));
    for (const Ref<UiText>& text : answerText)
        text->fontSize = size;
}

Sequence QuizManager::ShowAnswersWithDelay()
{
    EnableDisableAnswerBtns(false);
    EmptyText();
    co_await Seconds(TypingDelay);

    const int count = int(shownAnswers_.size());
    for (int index = 0; index < count; ++index)
        AnswerButton(index).Show();
    for (int index = 0; index < count; ++index)
        co_await TyperText(answerText[index], shownAnswers_[index].answer, LetterDelay(shownAnswers_));
    EnableDisableAnswerBtns(true);
}

/// For a question that ends before its answers are out.
void QuizManager::StopTyping()
{
    if (!typing_.IsRunning())
        return;
    typing_.Stop();
    for (int index = 0; index < std::ssize(shownAnswers_); ++index) {
        AnswerButton(index).Show();
        answerText[index]->text = shownAnswers_[index].answer;
    }
}

void QuizManager::EnableDisableAnswerBtns(bool state)
{
    for (int index = 0; index < AnswerButtonCount(); ++index)
        AnswerButton(index).Get<Button>().SetEnabled(state && index < std::ssize(shownAnswers_));
}

void QuizManager::EmptyText()
{
    for (const Ref<UiText>& text : answerText)
        text->text.clear();
}

void QuizManager::Highlight(Object& button)
{
    button.Get<Image>().sprite = normalHighlightBtnSpr.at(0);
}

void QuizManager::ShowCheckMark(AnswerScript& btn, bool answerCorrect)
{
    checkMarkAnswerScreen->Hide();
    redCrossAnswerScreen->Hide();
    ShowMark(btn.Owner(), answerCorrect);
    mark_ = Run(ClearMarksSoon());
}

/// The mark takes the letter's place.
void QuizManager::ShowMark(Object& button, bool isRight)
{
    SetLetter(button, {});
    if (Object* mark = button.FindChild(isRight ? "CheckMark" : "RedCross"))
        mark->Show();
}

Sequence QuizManager::ClearMarksSoon()
{
    co_await Seconds(MarkSeconds);
    ClearMarks();
}

void QuizManager::ClearMarks()
{
    mark_.Stop();
    for (int index = 0; index < AnswerButtonCount(); ++index) {
        Object& button = AnswerButton(index);
        SetLetter(button, button.name);
        for (const char* name : {"CheckMark", "RedCross"})
            if (Object* mark = button.FindChild(name))
                mark->Hide();
    }
}

} // namespace skyvale
