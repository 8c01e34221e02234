#include "support/DriverProcess.h"
#include "support/LobbySteps.h"
#include "support/ServerProcess.h"
#include "support/Testing.h"

#include <map>

namespace skyvale {
namespace {

/// The room's countdown as a player sees it, or -1.
int Countdown(Player& player)
{
    const auto shown = player.Find("CountdownText");
    return shown && !shown->text.isEmpty() ? shown->text.toInt() : -1;
}

TEST(Lobby, FivePlayersMeetPartAndOutlastTheirServer)
{
    std::optional<ServerProcess> server(std::in_place);
    // Slow enough for the room's 90 seconds to last through the comings and goings.
    const DriverProcess::Settings settings{.server = server->Url(), .speed = 2};
    DriverProcess ann(settings), ben(settings), cleo(settings), dan(settings), eve(settings);
    const std::map<QString, Player*> everyone{
        {"Ann", &ann}, {"Ben", &ben}, {"Cleo", &cleo}, {"Dan", &dan}, {"Eve", &eve}};
    // Step by step for all, so that the five downloads run side by side.
    for (const char* button : {"DownloadContent", "CloseDownloadComplete"})
        for (const auto& [name, player] : everyone)
            player->Tap(button);
    for (const auto& [name, player] : everyone)
        Register(*player, name);

    HostRoom(ann, "Crew", 4);
    for (Player* guest : {&ben, &cleo, &dan})
        JoinRoom(*guest, "Crew");
    for (Player* member : {&ann, &ben, &cleo, &dan}) {
        WaitForPlayers(*member, {"Ann", "Ben", "Cleo", "Dan"});
        // Each arrival rounds the others' countdowns down, and on a busy machine the games' clocks drift.
        member->WaitUntil("the host's countdown",
                          [&] { return Countdown(*member) > 0 && std::abs(Countdown(*member) - Countdown(ann)) <= 5; });
    }

    eve.Tap("Join");
    eve.WaitUntil("the full room", [&] { return ListedRooms(eve) == QStringList{"Crew 4/4"}; });
    eve.Tap("JoinRoom");
    eve.WaitToRead("Room Limit has reached");
    eve.Tap("Back");
    AskToHost(eve, "Crew", "2");
    eve.WaitToRead("Room with the same name already exist!!!");

    ben.Tap("Back");
    WaitForPlayers(ann, {"Ann", "Cleo", "Dan"});
    ben.Tap("Submit");
    JoinRoom(ben, "Crew");
    WaitForPlayers(ann, {"Ann", "Cleo", "Dan", "Ben"});

    ann.Tap("Back");
    cleo.WaitUntil("the start button", [&] { return cleo.CanPress("StartGame"); });
    WaitForPlayers(dan, {"Cleo", "Dan", "Ben"});
    EXPECT_FALSE(dan.Sees("StartGame"));

    server->Stop();
    for (const auto& [name, player] : everyone)
        player->WaitFor("Reconnect");
    server.emplace(ServerProcess::Settings{.port = settings.server.port()});
    for (Player* player : {&cleo, &dan}) {
        player->Tap("Reconnect");
        player->Tap("Submit");
    }
    HostRoom(cleo, "Crew", 2);
    JoinRoom(dan, "Crew");
    WaitForPlayers(cleo, {"Cleo", "Dan"});
}

} // namespace
} // namespace skyvale
