/*
 * Ties the round loop to the room: remote calls are bound by name to member functions, and the
 * master's counters are streamed to the other devices. Awake() registers the handlers, then
 * Start() loads the quiz and begins the stream. SendCounters() and OnStreamUpdate() both walk the
 * list from Counters(), which keeps the two directions in step. A departure may complete a score
 * collection, and a change of master lets this device continue from the phase it has followed.
 */
#include "game/session/ServerManager.h"

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/Services.h"
#include "net/RoomClient.h"

namespace skyvale {
namespace {

constexpr float StreamPeriod = 0.1f;

} // namespace

QString ServerManager::sendLinkReport()
{
    return Services::Config().content + "/api/v1/session_result";
}

void ServerManager::Awake()
{
    // An object that does not become the instance registers nothing, and so answers no remote
    // calls.
    if (BecomeInstance(Instance))
        AddHandlers();
}

void ServerManager::AddHandlers()
{
    using enum RemoteHandlers::From;
    using Self = ServerManager;
    // The start is accepted from the master only, the rest from any member. The strings are what
    // the senders use, so renaming a method must leave them as they are.
    handlers_.Add("ReceiveQuizStartFromClient", Master, *this, &Self::ReceiveQuizStartFromClient);
    handlers_.Add("ReceiveClientsFinishedAnswering", Anyone, *this, &Self::ReceiveClientsFinishedAnswering);
    handlers_.Add("ReceiveClientScore", Anyone, *this, &Self::ReceiveClientScore);
    handlers_.Add("ReceiveFinalScoreFromClient", Anyone, *this, &Self::ReceiveFinalScoreFromClient);
    handlers_.Add("BonusGameFinishedShowing", Anyone, *this, &Self::BonusGameFinishedShowing);
    handlers_.Add("SendClientRemainingTime", Anyone, *this, &Self::SendClientRemainingTime);
    handlers_.Add("SendClientRoomName", Anyone, *this, &Self::SendClientRoomName);
    handlers_.Add("PlayerGoingToBackground", Anyone, *this, &Self::PlayerGoingToBackground);
    handlers_.Add("PlayerIsActiveNow", Anyone, *this, &Self::PlayerIsActiveNow);
}

void ServerManager::Start()
{
    // The report later gives this as the start of the game; it is taken before any question is
    // asked.
    startGameTime_ = Clock::Now();
    LoadFromJson();
    CallEvery("SendCounters", StreamPeriod, StreamPeriod, [this] { SendCounters(); });
}

void ServerManager::LoadFromJson()
{
    allQuiz = LoadQuiz(pathToRead);
}

void ServerManager::LoadFromJsonForNetwork()
{
    // Missing text keeps the quiz already loaded, while text that cannot be parsed replaces it
    // with an empty one.
    if (const QString text = Files::BuiltInText(pathToRead); !text.isEmpty())
        allQuiz = FromJson<Quiz>(text).value_or(Quiz());
}

int ServerManager::QuestionLimit() const
{
    // A quiz of 6 with a limit of 10 gives 6; an empty quiz gives 0, which makes
    // IsAtLastQuestion() true at once.
    return std::min(maxNumberOfQuestionsToAsk, int(allQuiz.questionList.size()));
}

/// In the order of the stream.
std::vector<std::variant<int*, bool*>> ServerManager::Counters()
{
    // The values travel without names, so place and kind are the whole format: every device in a
    // room must have the same list.
    return {&m_CurrentQuestionsAsked,
            &m_TotalAnswersFinished,
            &m_IsFinalQuestion,
            &m_TotalPlayersFinishedBonus,
            &m_TotalNumOfAskedQuestions,
            &m_CurrentCategoryToAsk,
            &m_IsBonusShowing,
            &m_BonusLevelDifficultyLevel,
            &m_TotalPlayersScoreSubmitted,
            &m_TotalFinalPlayersScoreSubmitted,
            &m_IsReportSubmitted};
}

void ServerManager::SendCounters()
{
    net::RoomClient& rooms = Services::Rooms();
    if (!rooms.IsMasterClient() || rooms.PlayerCount() < 2)
        return;
    std::vector<net::Counter> values;
    for (const auto& counter : Counters())
        std::visit([&values](const auto* value) { values.emplace_back(*value); }, counter);
    rooms.SendStream(ServerView.id, values);
}

void ServerManager::OnStreamUpdate(const net::StreamUpdate& update)
{
    const net::Room* room = Services::Rooms().CurrentRoom();
    // The first player in the room's list counts as the master, and a stream from anyone else is
    // ignored.
    if (update.viewId != ServerView.id || !room || update.sender.userId != room->players.front().userId)
        return;

    std::size_t position = 0;
    const auto read = [&]<class Kind>(Kind* counter) {
        const Kind* value = position < update.counters.size() ? std::get_if<Kind>(&update.counters[position]) : nullptr;
        if (value)
            *counter = *value;
        return value != nullptr;
    };
    for (const auto& counter : Counters()) {
        // Values are stored as they are read. If the third is not a bool, the warning names
        // counter 3, and the first two have already been taken over.
        if (!std::visit(read, counter))
            return Log::Warning("Counter ", position + 1, " of the master's stream is missing or of the wrong kind");
        ++position;
    }
}

void ServerManager::OnPlayerLeftRoom(const net::Player& /*member*/)
{
    // It may have been the one whose score was still awaited.
    FinishCollecting();
}

void ServerManager::OnMasterClientSwitched(const net::Player& /*newMaster*/)
{
    if (Services::Rooms().IsMasterClient())
        TakeOver();
}

void ServerManager::OnLeftRoom()
{
    // The reveal checks are delayed calls rather than sequences, so they are cancelled separately
    // by name.
    StopAllSequences();
    CancelRevealChecks();
}

} // namespace skyvale
