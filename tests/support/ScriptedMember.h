#pragma once

#include "game/session/SessionRecords.h"
#include "support/ScriptedPlayer.h"

namespace skyvale {

/// A scripted player who also knows the quiz's calls. Left alone it is a model member: it finishes every question
/// the moment it is asked and sends its scores on request. As the master it says only what the test tells it to.
class ScriptedMember : public ScriptedPlayer {
public:
    ScriptedMember(MemoryNetwork& network, const QString& nickname);

    /// A call to the endpoints of all members, and one to their round loops.
    void TellEndpoints(const QString& method, std::vector<net::Value> arguments = {});
    void TellLoops(const QString& method, std::vector<net::Value> arguments = {});

    void FinishQuestion() { TellLoops("ReceiveClientsFinishedAnswering"); }
    void FinishBonus() { TellLoops("BonusGameFinishedShowing"); }
    void SendFinalRecord();

    int Heard(const QString& method) const { return int(Methods().count(method)); }
    /// The indices of the questions asked so far.
    std::vector<int> Questions() const;
    /// Every leaderboard that was sent, as lines such as "Ann_3 60".
    std::vector<QStringList> Leaderboards() const;

    void OnRemoteCall(const net::RemoteCall& call) override;

    /// Its name is the nickname, and its e-mail address is made from that.
    Players record;
    bool finishesQuestions = true;
    bool sendsScores = true;
};

} // namespace skyvale
