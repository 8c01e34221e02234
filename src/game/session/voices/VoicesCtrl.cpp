/*
 * Answers changes in a player's run with spoken clips. Awake sets the shared instance and the
 * storage path, and Start subscribes to the answer, update and language events before it begins
 * the first fetch. A state picks a list of clips, Speak takes that or its fallback from the
 * current VoicesHolder, and PlayVoice draws one clip. An event with the clip's length then marks
 * the start, and another marks the finish once that length has passed.
 */
#include "game/session/voices/VoicesCtrl.h"

#include "engine/core/Random.h"
#include "engine/media/AudioSource.h"
#include "engine/platform/Files.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/UpdateDataParser.h"
#include "game/session/voices/VoicesHolder.h"

namespace skyvale {
namespace {

constexpr int PerfectRun = 3;
/// Beyond that the highest praise would wear thin, so it is mixed with the milder one.
constexpr int LongRunPerfectPercent = 49;

} // namespace

void VoicesCtrl::Awake()
{
    // Set here and not in Start, because StartGameAnnouncer uses it unchecked in its own Start.
    Instance = this;
    voicesBundlesStorageFolderPath = Paths::Data() + "/VoicesStorage/";
}

void VoicesCtrl::Start()
{
    PlayerAnswersOngoingStatistics::onAnswerStateChanged.Subscribe(*this, &VoicesCtrl::OnAnswerStateChanged);
    UpdateDataParser::onUpdateFinished.Subscribe(*this, &VoicesCtrl::VoicesDownloadDemandAfterCampaignUpdate);
    UpdateAPIManager::onLangChanged.Subscribe(*this, &VoicesCtrl::UpdateVoicesOnLangChanged);
    Run(FetchAndLoad());
}

void VoicesCtrl::OnAnswerStateChanged(AnswersStatOngoingStates newState, int numAnswersInRow)
{
    using enum AnswersStatOngoingStates;
    switch (newState) {
    case CORRECT: return PlayCorrectAnswerVoice();
    case WRONG: return PlayWrongAnswerVoice();
    case SCORRED_OK: return PlayScorredOkayVoice();
    case SCORRED_PERFECT:
        // A run of 3 brings the perfect clip. From 4 on, a draw from 1 to 100 that is above 49
        // brings the milder one, so about 51 times in 100. Below 3 nothing is played.
        if (numAnswersInRow > PerfectRun && Random::Range(1, 101) > LongRunPerfectPercent)
            PlayScorredOkayVoice();
        else if (numAnswersInRow >= PerfectRun)
            PlayScorredPerfectVoice();
        return;
    case SCORRED_BADLY: return PlayScorredBadlyVoice();
    case CORRECT_AFTER_SEVERAL_WRONG: return PlayCorrectAnswerAfterSeveralWrongVoice();
    }
}

void VoicesCtrl::PlayCorrectAnswerVoice()
{
    Speak(&VoiceLists::correctAnswerVoices);
}

void VoicesCtrl::PlayWrongAnswerVoice()
{
    Speak(&VoiceLists::wrongAnswerVoices);
}

void VoicesCtrl::PlayScorredPerfectVoice()
{
    Speak(&VoiceLists::scorredPerfectVoices, &VoiceLists::correctAnswerVoices);
}

void VoicesCtrl::PlayScorredOkayVoice()
{
    Speak(&VoiceLists::scorredOkayVoices, &VoiceLists::correctAnswerVoices);
}

void VoicesCtrl::PlayScorredBadlyVoice()
{
    Speak(&VoiceLists::scorredBadlyVoices, &VoiceLists::wrongAnswerVoices);
}

void VoicesCtrl::PlayCorrectAnswerAfterSeveralWrongVoice()
{
    Speak(&VoiceLists::correctAnswerAfterSeveralWrongVoices, &VoiceLists::correctAnswerVoices);
}

void VoicesCtrl::PlayStartGameVoice()
{
    Speak(&VoiceLists::startGameVoices);
}

void VoicesCtrl::Speak(List list, List fallback)
{
    // Without a holder neither event is raised.
    if (!VoicesHolder::Instance)
        return;
    const VoiceLists& voices = *VoicesHolder::Instance;
    // The fallback serves only when the first list is empty. If it is empty too, the length is 0
    // and both events are still raised.
    const bool fallsBack = fallback && (voices.*list).empty();
    const float length = PlayVoice(voices.*(fallsBack ? fallback : list));
    onPlayVoiceStarted.Raise(length);
    Run(SendPlayVoiceFinishedEvent(length));
}

float VoicesCtrl::PlayVoice(const std::vector<AudioClip>& clips)
{
    if (clips.empty())
        return 0;
    // The upper bound is exclusive, so the draw stays within the indices.
    const AudioClip& clip = clips[Random::Range(0, int(clips.size()))];
    audioSource->clip = clip;
    audioSource->PlayOneShot(clip);
    return clip.Length();
}

Sequence VoicesCtrl::SendPlayVoiceFinishedEvent(float delay)
{
    if (delay > 0)
        co_await Seconds(delay);
    onPlayVoiceFinished.Raise();
}

} // namespace skyvale
