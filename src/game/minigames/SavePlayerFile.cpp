/*
 * Turns the registration form and the clock into one entry and writes it to two files. The player
 * list is read whole, changed by `WithPlayer` and written back, while the leaderboard only grows
 * at its end. `Start` sets both paths, so saving has to come after it; the form's final reward
 * must be set by then too.
 */
#include "game/minigames/SavePlayerFile.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "game/minigames/PlayerList.h"
#include "game/minigames/Registration.h"

#include <QFile>
#include <QLocale>

namespace skyvale {

void SavePlayerFile::Start()
{
    leaderboardPath = Paths::Data() + "/Leaderboard.txt";
    playerFilePath = Paths::Data() + "/MemoryPlayers.csv";
    Log::Info("The card game keeps its players in ", Paths::Data());

    CreateLeaderboardTextFile();
    if (!Files::Exists(playerFilePath))
        Files::WriteBytes(playerFilePath, EmptyPlayerList());
}

void SavePlayerFile::CreateLeaderboardTextFile()
{
    // Written only when missing, so results from earlier runs survive.
    if (!Files::Exists(leaderboardPath))
        Files::WriteBytes(leaderboardPath, {});
}

bool SavePlayerFile::IsFileLocked(const QString& path)
{
    // `ExistingOnly` keeps the check from creating the file, and the temporary closes it again at
    // once.
    return !QFile(path).open(QIODevice::ReadWrite | QIODevice::ExistingOnly);
}

void SavePlayerFile::SaveRegisteredPlayerToFile()
{
    const Registration& form = *Registration::Instance;
    const QDateTime now = Clock::Now();
    const PlayerEntry player{.name = form.UserName(),
                             .email = form.Email(),
                             .mobile = form.Mobile(),
                             .score = form.FinalReward(),
                             .date = QLocale().toString(now.date(), QLocale::ShortFormat),
                             .time = QLocale().toString(now.time(), QLocale::ShortFormat)};
    // `WithPlayer` finds entries by address, so players without one would overwrite each other's
    // line.
    if (!player.email.isEmpty())
        SaveToPlayerList(player);
    SaveToLeaderboard(player);
}

void SavePlayerFile::SaveToPlayerList(const PlayerEntry& player)
{
    // A list that is there but cannot be read must not be taken for an empty one and replaced.
    std::optional<QByteArray> list = QByteArray();
    if (Files::Exists(playerFilePath))
        list = IsFileLocked(playerFilePath) ? std::nullopt : Files::ReadBytes(playerFilePath);
    // A missing file passes on an empty list, which `WithPlayer` starts with the header.
    if (!list || !Files::WriteBytes(playerFilePath, WithPlayer(*list, player)))
        Log::Error("The player could not be saved to ", playerFilePath);
}

void SavePlayerFile::SaveToLeaderboard(const PlayerEntry& player)
{
    // Ann with 12 points becomes `Ann@12`.
    const QString line = Concat(player.name, "@", player.score, LineEnd);
    if (IsFileLocked(leaderboardPath) || !Files::AppendText(leaderboardPath, line))
        Log::Error("The result could not be saved to ", leaderboardPath);
}

} // namespace skyvale
