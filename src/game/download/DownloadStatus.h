#pragma once

#include <QString>

#include <optional>

/// What the device remembers of its last download, from which the next start tells whether another is due.
namespace skyvale::DownloadStatus {

/// Reaches the disk at once, so that a download that is killed from here on is known to be unfinished.
void Begin();
/// Content that lacks files is playable, but wants another download.
void End(bool filesAreMissing);

bool IsUnfinished();
bool IsFinished();
/// Whether files went missing in an earlier run of the game. In the run that lost them this is false: every download
/// ends in a reload of the scene, and a server that keeps failing would never let the player in.
bool IsRepairDue();

/// The digest of the campaign list that the device last saw.
std::optional<QString> Digest();
void SetDigest(const QString& digest);

void NoteUpdated();

} // namespace skyvale::DownloadStatus
