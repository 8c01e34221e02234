#pragma once

#include "engine/core/Component.h"

namespace skyvale {

struct PlayerEntry;

/// Keeps the card game's two files in the data folder: the players with their best scores, and every result.
class SavePlayerFile : public Component {
public:
    const QString& LeaderboardPath() const { return leaderboardPath; }

    /// Saves the player of the registration form. One without an e-mail address gets only a result.
    void SaveRegisteredPlayerToFile();
    void CreateLeaderboardTextFile();
    /// Whether the file cannot be opened for reading and writing right now, which is true of a missing one too.
    static bool IsFileLocked(const QString& path);

private:
    void Start() override;

    void SaveToPlayerList(const PlayerEntry& player);
    void SaveToLeaderboard(const PlayerEntry& player);

    QString leaderboardPath;
    QString playerFilePath;
};

} // namespace skyvale
