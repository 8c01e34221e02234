#pragma once

#include "engine/core/Component.h"
#include "game/session/PlayerAnswersOngoingStatistics.h"
#include "game/session/voices/VoiceArchive.h"

namespace skyvale {

class AudioSource;

/// The spoken comments on the player's answers. It fetches the archive of the current language when one is due, keeps
/// one for each language on the device, with English to fall back on, and plays a clip for each turn of a run.
class VoicesCtrl : public Component {
public:
    static inline Ref<VoicesCtrl> Instance;

    // Speaking: VoicesCtrl.cpp

    /// With the clip's length in seconds, which is 0 when there was nothing to play.
    using PlayVoiceStarted = Event<float>;
    using PlayVoiceFinished = Event<>;
    static inline PlayVoiceStarted onPlayVoiceStarted;
    static inline PlayVoiceFinished onPlayVoiceFinished;

    Ref<AudioSource> audioSource;

    void OnAnswerStateChanged(AnswersStatOngoingStates newState, int numAnswersInRow);
    void PlayCorrectAnswerVoice();
    void PlayWrongAnswerVoice();
    void PlayScorredPerfectVoice();
    void PlayScorredOkayVoice();
    void PlayScorredBadlyVoice();
    void PlayCorrectAnswerAfterSeveralWrongVoice();
    void PlayStartGameVoice();
    /// Plays one of the clips, drawn at random, and gives its length in seconds.
    float PlayVoice(const std::vector<AudioClip>& clips);

    // The archives: VoiceStorage.cpp

    /// The language whose archive is current.
    static inline const QString LanguageKey = "CurVoicesBundleLang";
    /// Present while a download is due.
    static inline const QString DownloadDueKey = "NeedToDownloadVoices";

    QString voicesBundlesStorageFolderPath;
    QString voicesBundleFileName = VoiceArchive::FileName;

    void VoicesDownloadDemandAfterCampaignUpdate(bool updateSuccesful, const QString& resultCampaignJson);
    void UpdateVoicesOnLangChanged(const QString& newLang);
    /// Fetches the language that is selected once its wait is over, whichever it was started for.
    Sequence DownloadVoicesBundle(QString lang);
    /// The selected campaign's link; empty when it has none.
    static QString GetDownloadVoicesStorageURL();
    /// Loads the current archive, or else the English one.
    void LoadAssedBundleFromLocalStorage();

    QString GetCurVoicesBundleFolderPath() const;
    QString GetDefaultVoicesBundleFolderPath() const;
    QString GetCurVoicesBundleFilePath() const { return GetCurVoicesBundleFolderPath() + voicesBundleFileName; }
    QString GetDefaultVoicesBundleFilePath() const { return GetDefaultVoicesBundleFolderPath() + voicesBundleFileName; }

private:
    using List = std::vector<AudioClip> VoiceLists::*;
    struct Fetch;

    void Awake() override;
    void Start() override;

    void Speak(List list, List fallback = nullptr);
    Sequence SendPlayVoiceFinishedEvent(float delay);

    QString FolderOf(const QString& language) const;
    Sequence FetchAndLoad();
    Sequence FetchDueArchive(QString link);
    Sequence FetchArchive(Fetch& fetch);
    void Store(const Fetch& fetch, const QByteArray& archive);
    void StartLoading(const QString& bundleFilePath);
    Sequence LoadAfter(SequenceHandle earlierLoad, QString bundleFilePath);
    Sequence _LoadAssedBundleFromLocalStorage(QString bundleFilePath);

    /// The archive that is being loaded.
    QByteArray voicesAssetBundle;
    SequenceHandle lastLoad_;
};

/// Has the start of the game announced when its object is first shown.
class StartGameAnnouncer : public Component {
private:
    void Start() override { VoicesCtrl::Instance->PlayStartGameVoice(); }
};

} // namespace skyvale
