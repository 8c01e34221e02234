// A question's picture and its video.

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/media/Pictures.h"
#include "engine/media/VideoPlayer.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/session/QuestionRules.h"
#include "game/session/QuizManager.h"

namespace skyvale {
namespace {

// Gives the downloaded pictures time to arrive before they are looked for.
constexpr float CategoryPicturesDelay = 3;
constexpr float Zoom = 1.1f;
constexpr float VideoPatience = 10;
/// Added to the video's length, so that its end is seen even where it starts late.
constexpr float VideoGrace = 3;

/// Empty when the file is missing or no picture.
Sprite LoadPNG(const QString& path)
{
    return Sprite::FromImage(Pictures::Load(path));
}

} // namespace

void QuizManager::CheckAndLoadDownloadedCategoryImages()
{
    Run(_CheckAndLoadDownloadedCategoryImages());
}

Sequence QuizManager::_CheckAndLoadDownloadedCategoryImages()
{
    co_await Seconds(CategoryPicturesDelay);
    for (int slot = 0; slot < std::ssize(categorySpriteImgs); ++slot) {
        // A slot whose file is missing or unreadable keeps the picture it already has.
        if (Sprite picture = LoadPNG(ContentPaths::CharacterPicture(Selection::CampaignName(), slot))) {
            picture.name = QString::number(slot);
            categorySpriteImgs[slot] = picture;
        }
    }
}

void QuizManager::CheckQuestionImageVideo()
{
    // The question's own picture comes first, then the one for its category, then the default.
    // Category numbers start at 1 and slots at 0, so typeIndex 3 takes slot 2, while 0 or a number
    // beyond the slots leaves the default.
    Sprite picture = defaultQuestionSprite;
    if (!question_.spritePath.isEmpty())
        picture = question_.quest_sprite = LoadPNG(question_.spritePath);
    else if (question_.typeIndex > 0 && question_.typeIndex <= std::ssize(categorySpriteImgs))
        picture = categorySpriteImgs[question_.typeIndex - 1];

    questionImage->Owner().Show();
    if (picture)
        questionImage->sprite = picture;
}

void QuizManager::QuestionImageClick()
{
    // Each click switches between normal size and 1.1 times that.
    isScaled = !isScaled;
    categoryImageGO->rect.scale = Vec2::All(isScaled ? Zoom : 1);
}

void QuizManager::ResetImageSize()
{
    // The flag goes back together with the scale; otherwise the next click would seem to do
    // nothing.
    isScaled = false;
    categoryImageGO->rect.scale = Vec2::All(1);
}

/// Ends when the video has been seen, or when it turns out that there will be none.
Sequence QuizManager::ShowVideoQuestion(QString path)
{
    // PlayableVideo decides what may be opened. An empty result ends the sequence before the
    // player or the view is touched, so the caller simply moves on.
    const QString location = PlayableVideo(path);
    if (location.isEmpty()) {
        Log::Error("A question's video may not be played from ", path);
        co_return;
    }

    questionMediaPlayer->Open(location);
    questionMediaPlayer->Owner().Show();
    videoQuestionGO->Show();
    memoryImageGO->Show();

    // Opening takes time, so the loop looks once a frame until there is a picture, the player
    // reports failure or 10 seconds have passed. The deadline keeps a video that never starts from
    // holding up the question.
    const double deadline = Clock::Time() + VideoPatience;
    while (!questionMediaPlayer->HasVideo() && !questionMediaPlayer->HasFailed() && Clock::Time() < deadline)
        co_await NextFrame();
    // A video of 12 seconds is given 15. One that failed or ran out of time gets no further wait.
    if (questionMediaPlayer->HasVideo())
        co_await Seconds(VideoGrace + questionMediaPlayer->Duration());
    else
        Log::Error("Skipped the video ", location, ", which shows nothing");

    // Only the memory display ends here. The video view stays up until HideVideoQuestionView is
    // called.
    showMemoryProgress = false;
    memoryImageGO->Hide();
}

void QuizManager::HideVideoQuestionView()
{
    // Closes the video as well as hiding it, so that it does not play on unseen.
    questionMediaPlayer->Close();
    questionMediaPlayer->Owner().Hide();
    videoQuestionGO->Hide();
}

} // namespace skyvale
