/*
 * Adds the quiz's messages to a scripted player. Calls go out through one of two views, the
 * endpoints' or the round loops', and are addressed to all. Calls that come in are first recorded
 * by the base class and then answered as the two switches allow, while the queries rebuild the
 * course of the game from that record.
 */
#include "support/ScriptedMember.h"

#include "engine/platform/Json.h"
#include "game/session/NetworkView.h"

namespace skyvale {

ScriptedMember::ScriptedMember(MemoryNetwork& network, const QString& nickname)
    : ScriptedPlayer(network, nickname), record{.name = nickname, .email = nickname + "@example.org", .age = "0"}
{}

void ScriptedMember::TellEndpoints(const QString& method, std::vector<net::Value> arguments)
{
    client.Call(ClientView.id, method, net::Target::All, std::move(arguments));
}

void ScriptedMember::TellLoops(const QString& method, std::vector<net::Value> arguments)
{
    client.Call(ServerView.id, method, net::Target::All, std::move(arguments));
}

void ScriptedMember::SendFinalRecord()
{
    TellLoops("ReceiveFinalScoreFromClient", {ToJson(record)});
}

// A question that is asked twice is listed twice. The index must be the call's first argument and
// an `int`, or the access throws.
std::vector<int> ScriptedMember::Questions() const
{
    std::vector<int> indices;
    for (const net::RemoteCall& call : calls)
        if (call.method == "ShowQuestionOnClient")
            indices.push_back(std::get<int>(call.arguments.at(0)));
    return indices;
}

std::vector<QStringList> ScriptedMember::Leaderboards() const
{
    std::vector<QStringList> leaderboards;
    for (const net::RemoteCall& call : calls) {
        if (call.method != "ShowLeaderboardOnClient")
            continue;
        const LeaderboardHolder sent = FromJson<LeaderboardHolder>(std::get<QString>(call.arguments.at(0))).value();
        // The list is added before its entries are read, so a leaderboard with no entries still
        // counts as one that was sent.
        QStringList& lines = leaderboards.emplace_back();
        for (const LeaderboardData& entry : sent.leaderboardList)
            lines << Concat(entry.playerName, " ", entry.score);
    }
    return leaderboards;
}

void ScriptedMember::OnRemoteCall(const net::RemoteCall& call)
{
    // The base class comes first: it stores the call and runs `onCall`. A test can therefore
    // change the switches or `record` in that hook and still affect the answer to this same call.
    ScriptedPlayer::OnRemoteCall(call);
    if (call.method == "ShowQuestionOnClient" && finishesQuestions)
        FinishQuestion();
    else if (call.method == "SendScoreToServer" && sendsScores)
        TellLoops("ReceiveClientScore", {ToJson(LeaderboardData{record.name, record.score})});
    else if (call.method == "RequestFinalScoreFromServer" && sendsScores)
        SendFinalRecord();
}

} // namespace skyvale
