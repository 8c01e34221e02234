/*
 * Keeps the state of the last download and the digest of the last campaign list in the preference
 * store. `Begin` and `End` must enclose a download: a status that still reads as downloading at
 * the next start means that `End` was not reached.
 */
#include "game/download/DownloadStatus.h"

#include "engine/core/Scenes.h"
#include "engine/platform/Prefs.h"

namespace skyvale::DownloadStatus {
namespace {

const QString StatusKey = "DownloadStatus";
const QString Downloading = "Downloading";
const QString Successful = "Successful";
const QString MissedFilesKey = "DownloadMissedFiles";
const QString DigestKey = "CurApiJsonHashSum";

/// The name of an object that outlives every scene, and so lasts as long as this run of the game.
const QString RepairPostponed = "RepairPostponed";

} // namespace

void Begin()
{
    Prefs::SetString(StatusKey, Downloading);
    // A new download starts with no files missed; `End` sets the mark again if needed.
    Prefs::Delete(MissedFilesKey);
    Prefs::Save();
}

void End(bool filesAreMissing)
{
    Prefs::SetString(StatusKey, Successful);
    if (!filesAreMissing)
        return;
    Prefs::SetInt(MissedFilesKey, 1);
    // Added once per run, so repeated downloads do not pile up markers.
    if (!Scenes::Stage().FindChild(RepairPostponed))
        Scenes::Keep(Scenes::Root().AddChild(RepairPostponed));
}

bool IsUnfinished()
{
    return Prefs::GetString(StatusKey) == Downloading;
}

bool IsFinished()
{
    return Prefs::GetString(StatusKey) == Successful;
}

bool IsRepairDue()
{
    // The mark outlives the run but the marker object does not, so a repair falls due at the next
    // start.
    return Prefs::Has(MissedFilesKey) && !Scenes::Stage().FindChild(RepairPostponed);
}

std::optional<QString> Digest()
{
    return Prefs::Has(DigestKey) ? std::optional(Prefs::GetString(DigestKey)) : std::nullopt;
}

void SetDigest(const QString& digest)
{
    Prefs::SetString(DigestKey, digest);
}

void NoteUpdated()
{
    Prefs::SetInt("Updated", 1);
}

} // namespace skyvale::DownloadStatus
