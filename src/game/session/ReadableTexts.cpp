// Room for a long question and long answers, which they take from the picture and then from what else is spare.

#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/session/QuizManager.h"

#include <algorithm>
#include <map>
#include <utility>

namespace skyvale {
namespace {

/// A picture lower than a fingertip is neither seen nor tapped well, so it goes altogether.
constexpr float LowestPicture = 88;
/// The smallest texts of the game: 8 pixels on the smallest phone. A crowded question's best fit may go down to it.
constexpr int SmallestText = 16;

/// How much taller than its box `text` would be in `label` at `size`.
float Shortfall(UiText& label, const QString& text, int size)
{
    const Vec2 box = SizeOf(label.Owner());
    const QString shown = std::exchange(label.text, text);
    const bool fits = std::exchange(label.bestFit, false);
    const int usual = std::exchange(label.fontSize, size);
    const float height = label.PreferredHeight(box.x);
    label.text = shown;
    label.bestFit = fits;
    label.fontSize = usual;
    return std::max(0.f, height - box.y);
}

/// The grid's height once it holds that many answers in cells of that height.
float HeightOf(const GridLayout& grid, int answers, float cellHeight)
{
    const int columns = std::max(grid.constraintCount, 1);
    const int rows = (answers + columns - 1) / columns;
    if (rows == 0)
        return 0;
    return float(rows) * (cellHeight + grid.spacing.y) - grid.spacing.y + grid.padding.top + grid.padding.bottom;
}

} // namespace

float QuizManager::Stretch::Release(float& field)
{
    if (field != set_)
        usual_ = field;
    return field = set_ = usual_;
}

/// Sizes the question and its answers by their whole texts, so that nothing moves while the answers are typed in.
void QuizManager::FitTexts()
{
    GiveRoomBack();
    _CheckAnswerTextSize();
    MakeRoomToRead();
    fittedAnswerBox_ = SizeOf(answerText.front()->Owner());
    fittedPanel_ = SizeOf(*QuestionViewGO);
}

void QuizManager::GiveRoomBack()
{
    boxHeight_.Release(questionBoxGO->rect.size.y);
    cellHeight_.Release(answersGrid->cellSize.y);
    pictureHeight_.Release(pictureHolderGO->rect.size.y);
    questionStageGO->rect.maxSize.y = RectTransform::Unbounded;
    pictureHolderGO->Show();
    if (readableQuestionSize_ == 0)
        readableQuestionSize_ = questionText->bestFitMin;
    questionText->bestFitMin = readableQuestionSize_;
}

/// No text is drawn below its smallest size, at which it is still read with ease. What the question and the answers
/// need beyond their usual room comes out of the picture, which a player can best do without, and then out of any
/// room the answers have beyond their rows. The countdown and every answer stay on the screen, so when even that is
/// not enough, the texts that are short of room go down to one size together, as large as lets them all fit: first
/// down to the size of the smallest texts of the game and, should they still not fit, below it. A text that is too
/// long is better small than cut off, and an answer better small than out of reach.
void QuizManager::MakeRoomToRead()
{
    // Each is asked at a few sizes, some twice, and a long text takes a while to lay out.
    std::map<int, float> boxGrowths, cellGrowths;
    const auto boxGrowth = [&](int size) {
        const auto [known, isNew] = boxGrowths.try_emplace(size);
        if (isNew)
            known->second = Shortfall(*questionText, question_.question, size);
        return known->second;
    };
    const auto cellGrowth = [&](int size) {
        const auto [known, isNew] = cellGrowths.try_emplace(size);
        for (std::size_t index = 0; isNew && index < shownAnswers_.size(); ++index)
            known->second = std::max(known->second, Shortfall(*answerText[index], shownAnswers_[index].answer, size));
        return known->second;
    };
    // All answers share the size at which the longest of them fits its button, or the smallest readable one.
    const int answerSize = answerText.front()->fontSize;
    const bool questionIsShort = boxGrowth(readableQuestionSize_) == 0;
    const bool answersAreShort = cellGrowth(answerSize) == 0;
    if (questionIsShort && answersAreShort)
        return;

    // The view is a column of the stage with the picture, the question's box and the answers, which share what the
    // box leaves by their weights. It is worked out here rather than read, since the layout has not run since.
    const LinearLayout& column = QuestionViewGO->Get<LinearLayout>();
    const float content = SizeOf(*QuestionViewGO).y - column.padding.top - column.padding.bottom - 2 * column.spacing;
    const RectTransform& stage = questionStageGO->rect;
    const float stageShare = stage.grow / (stage.grow + answersGrid->Owner().rect.grow);
    const float usualBox = questionBoxGO->rect.size.y;
    const float usualCell = answersGrid->cellSize.y;
    const float usualStage = (content - usualBox) * stageShare;
    const float countdown = SizeOf(*questionTimerTxt->Owner().Parent()).y;
    const int count = int(shownAnswers_.size());

    // A text that fits its usual room gains nothing from being drawn smaller, so only the others give way.
    const auto sizesAt = [&](int size) {
        return std::pair(questionIsShort ? readableQuestionSize_ : std::min(readableQuestionSize_, size),
                         answersAreShort ? answerSize : std::min(answerSize, size));
    };
    const auto fitsAt = [&](int size) {
        const auto [question, answers] = sizesAt(size);
        return usualBox + boxGrowth(question) + HeightOf(*answersGrid, count, usualCell + cellGrowth(answers)) <=
               content - countdown;
    };
    int size = std::max(readableQuestionSize_, answerSize);
    const bool crowded = !fitsAt(size);
    if (crowded) {
        // A text is taller at a larger size, so the largest size at which both fit is found by halves.
        int fits = 0;
        for (int exceeds = size; exceeds - fits > 1;) {
            const int middle = (fits + exceeds) / 2;
            (fitsAt(middle) ? fits : exceeds) = middle;
        }
        size = std::max(fits, 1);
    }
    const auto [questionSize, answersSize] = sizesAt(size);

    cellHeight_.Set(answersGrid->cellSize.y, usualCell + cellGrowth(answersSize));
    for (const Ref<UiText>& text : answerText)
        text->fontSize = answersSize;
    const float answers = HeightOf(*answersGrid, count, answersGrid->cellSize.y);
    // When the texts had to give way, the question takes all that the answers leave, to be drawn as large as it can.
    float box = usualBox + boxGrowth(questionSize);
    if (crowded && !questionIsShort)
        box = std::max(box, content - countdown - answers);
    boxHeight_.Set(questionBoxGO->rect.size.y, box);
    // Its best fit finds the size in the box it got, which may be a little larger than the one worked out here.
    questionText->bestFitMin = crowded ? std::min(questionSize, SmallestText) : questionSize;
    const float stageHeight = std::max(countdown, std::min(usualStage - (box - usualBox), content - box - answers));
    questionStageGO->rect.maxSize.y = stageHeight;

    // It stands on the stage's floor and is scaled from there, so its top stays where it was.
    RectTransform& picture = pictureHolderGO->rect;
    const float given = std::max(0.f, usualStage - stageHeight) / picture.scale.y;
    pictureHeight_.Set(picture.size.y, std::max(0.f, picture.size.y - given));
    pictureHolderGO->SetActive(picture.size.y * picture.scale.y >= LowestPicture);
}

} // namespace skyvale
