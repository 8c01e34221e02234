/*
 * Downloads voice archives, stores one per language and turns the current one into the
 * VoicesHolder that clips are played from. Two preferences steer it: DownloadDueKey says that a
 * download is owed, and LanguageKey names the archive that the current path leads to. A due
 * download waits, fetches the selected language and, if that fails and no English archive is
 * stored, English. Unless the language has changed meanwhile, storing an archive clears the mark
 * and starts a load. Loads are chained, so a new one starts after the one before it has ended.
 */
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Worker.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"
#include "game/session/voices/VoicesCtrl.h"
#include "game/session/voices/VoicesHolder.h"

namespace skyvale {
namespace {

const QString DefaultLanguage = "en";

constexpr float WaitBeforeDownload = 5;
constexpr float WaitAfterDownload = 1;
constexpr float WaitBetweenHolders = 0.1f;

} // namespace

/// One try at one language's archive.
struct VoicesCtrl::Fetch {
    QString link;
    QString language;
    /// The player's language when the download began.
    QString wantedLanguage;
    const char* downloadError;
    const char* storingError;
    // Set once the archive has passed its check, before it is written, so a failed write does not
    // lead on to English.
    bool arrived = false;
};

QString VoicesCtrl::FolderOf(const QString& language) const
{
    return voicesBundlesStorageFolderPath + SafeFolderName(language) + "/";
}

QString VoicesCtrl::GetCurVoicesBundleFolderPath() const
{
    return FolderOf(Prefs::GetString(LanguageKey));
}

QString VoicesCtrl::GetDefaultVoicesBundleFolderPath() const
{
    return FolderOf(DefaultLanguage);
}

QString VoicesCtrl::GetDownloadVoicesStorageURL()
{
    const CampaignData* campaign =
        UpdateAPIManager::Instance ? UpdateAPIManager::Instance->SelectedCampaign() : nullptr;
    return campaign ? campaign->voicesBundleLink : QString();
}

void VoicesCtrl::VoicesDownloadDemandAfterCampaignUpdate(bool updateSuccesful, const QString& /*resultCampaignJson*/)
{
    if (!updateSuccesful)
        return;
    // The mark is set only for a campaign with a link to voices, but the current archive is
    // removed either way, or it would still be loaded after the update.
    if (!GetDownloadVoicesStorageURL().isEmpty())
        Prefs::SetInt(DownloadDueKey, 1);
    Files::Remove(GetCurVoicesBundleFilePath());
}

void VoicesCtrl::UpdateVoicesOnLangChanged(const QString& newLang)
{
    if (Prefs::Has(LanguageKey) && Prefs::GetString(LanguageKey) == newLang)
        return;
    // Comes before the paths below, which are built from this key.
    Prefs::SetString(LanguageKey, newLang);
    if (Files::Exists(GetCurVoicesBundleFilePath())) {
        StartLoading(GetCurVoicesBundleFilePath());
    } else {
        // Without the mark, DownloadVoicesBundle would wait and fetch nothing.
        Prefs::SetInt(DownloadDueKey, 1);
        Run(DownloadVoicesBundle(newLang));
    }
}

Sequence VoicesCtrl::FetchAndLoad()
{
    co_await DownloadVoicesBundle(Selection::Language());
    // Runs whether or not anything was downloaded, so an archive stored in an earlier run is
    // loaded too.
    LoadAssedBundleFromLocalStorage();
}

Sequence VoicesCtrl::DownloadVoicesBundle(QString /*lang*/)
{
    co_await Seconds(WaitBeforeDownload);
    // Read after the wait, so that a campaign selected meanwhile counts.
    const QString link = GetDownloadVoicesStorageURL();
    if (Prefs::Has(DownloadDueKey) && !link.isEmpty())
        co_await FetchDueArchive(link);
    co_await Seconds(WaitAfterDownload);
}

Sequence VoicesCtrl::FetchDueArchive(QString link)
{
    if (!Http::IsWebAddress(link)) {
        Log::Error("VOICE The campaign's link to its voices is no web address: ", link);
        co_return;
    }

    const QString language = Selection::Language();
    Fetch own{link, language, language,
              "VOICE Voices asset bundle download error: ", "Can't download the Voices asset bundle. Exception: "};
    // The other sequence takes `own` by reference. This one stays suspended until that is done,
    // and so keeps it alive.
    co_await FetchArchive(own);
    if (own.arrived || Files::Exists(GetDefaultVoicesBundleFilePath()))
        co_return;

    Fetch english{link, DefaultLanguage, language, "VOICE Default voices asset bundle download error: ",
                  "Can't download the Default Voices asset bundle. Exception: "};
    co_await FetchArchive(english);
}

Sequence VoicesCtrl::FetchArchive(Fetch& fetch)
{
    const HttpRequest request = Http::Get(VoiceArchive::Address(fetch.link, fetch.language));
    co_await request;
    if (request.Failed()) {
        Log::Error(fetch.downloadError, request.Error());
        co_return;
    }

    // Once stored it is not asked for again, so a hotel's log-in page must not pass for the archive.
    Worker<bool> isValid([archive = request.Bytes()] { return VoiceArchive::IsValid(archive); });
    co_await isValid;
    fetch.arrived = isValid.Result();
    if (fetch.arrived)
        Store(fetch, request.Bytes());
    else
        Log::Error(fetch.downloadError, "the answer is no archive of voices");
}

void VoicesCtrl::Store(const Fetch& fetch, const QByteArray& archive)
{
    // A failed write leaves the mark in place, so the archive remains due.
    if (const auto written = Files::WriteBytes(FolderOf(fetch.language) + voicesBundleFileName, archive); !written) {
        Log::Error(fetch.storingError, written.error);
        return;
    }
    // A language that was chosen meanwhile has its own archive loaded, or still due.
    if (Selection::Language() != fetch.wantedLanguage)
        return;
    // This may be English in place of the player's language: with "fr" wanted and only English
    // fetched, the current archive is now that of "en". The key must be set before the load, which
    // finds its file through it.
    Prefs::SetString(LanguageKey, fetch.language);
    Prefs::Delete(DownloadDueKey);
    LoadAssedBundleFromLocalStorage();
}

void VoicesCtrl::LoadAssedBundleFromLocalStorage()
{
    if (Files::Exists(GetCurVoicesBundleFilePath()))
        StartLoading(GetCurVoicesBundleFilePath());
    else if (Files::Exists(GetDefaultVoicesBundleFilePath()))
        StartLoading(GetDefaultVoicesBundleFilePath());
    else
        Log::Info("VOICE START. VOICES Bundle file does not exist");
}

void VoicesCtrl::StartLoading(const QString& bundleFilePath)
{
    // Each load is given the handle of the one before: of three asked for in a row, the third
    // waits for the second, which waits for the first.
    lastLoad_ = Run(LoadAfter(lastLoad_, bundleFilePath));
}

/// Loads take turns, so that the last one asked for is the one that stays, however long each takes.
Sequence VoicesCtrl::LoadAfter(SequenceHandle earlierLoad, QString bundleFilePath)
{
    while (earlierLoad.IsRunning())
        co_await NextFrame();
    co_await _LoadAssedBundleFromLocalStorage(bundleFilePath);
}

Sequence VoicesCtrl::_LoadAssedBundleFromLocalStorage(QString bundleFilePath)
{
    // The file may have been removed while this load waited its turn.
    if (!Files::Exists(bundleFilePath))
        co_return;
    voicesAssetBundle = Files::ReadBytes(bundleFilePath).value_or("");
    Worker<std::optional<VoiceLists>> reading([archive = voicesAssetBundle] { return VoiceArchive::Read(archive); });
    co_await reading;
    voicesAssetBundle.clear();
    const std::optional<VoiceLists> voices = reading.Result();
    if (!voices) {
        Log::Error("VOICE ", bundleFilePath, " is no archive of voices");
        co_return;
    }

    // Reached only with voices that could be read, so a bad archive leaves the old holder in
    // place.
    if (VoicesHolder::Instance)
        VoicesHolder::Instance->Owner().Destroy();
    co_await Seconds(WaitBetweenHolders);
    Owner().AddChild("VoicesHolder").Add<VoicesHolder>([&](VoiceLists& lists) { lists = *voices; });
}

} // namespace skyvale
