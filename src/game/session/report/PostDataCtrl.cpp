/*
 * Gathers the finished game from the quiz, the selection and ServerManager, builds the report from
 * it and sends it off. CreateUserReports() has to run before POST(), which works on the stored
 * report. A local copy is written before sending, and the answer decides whether it is removed or
 * stays.
 */
#include "game/session/report/PostDataCtrl.h"

#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/Selection.h"
#include "game/content/UpdateAPIManager.h"
#include "game/session/QuizManager.h"
#include "game/session/ServerManager.h"
#include "game/session/report/SessionReport.h"

namespace skyvale {
namespace {

FinishedGame GameJustPlayed()
{
    FinishedGame game;
    game.language = Selection::Language();
    if (Selection::HasCampaign()) {
        game.campaign = Selection::CampaignName();
        game.campaignID = UpdateAPIManager::Instance->currentCampaignID;
    }
    game.gameName = Prefs::GetString("GameName");
    for (const Question& question : QuizManager::Instance->allQuiz.questionList)
        game.questionCategories << question.categoryName;

    const ServerManager& rounds = *ServerManager::Instance;
    game.startedAt = rounds.startGameTime();
    game.endedAt = Clock::Now();
    game.questionsAsked = rounds.m_TotalNumOfAskedQuestions;
    game.players = rounds.playersList;
    // Filled by SendClientsSortedLeaderbaordData(), which therefore has to run before the report
    // is built.
    game.standings = rounds.playersLeaderboardList;
    return game;
}

} // namespace

void PostDataCtrl::Start()
{
    Files::CreateFolder(dataLocalSavePath);
}

void PostDataCtrl::CreateUserReports()
{
    report = BuildReport(GameJustPlayed());
    Log::Info("The report has the records of ", report->numOfUsers, " of the ",
              ServerManager::Instance->m_NumberOfCurrentRegistersUsers, " players at the last question");
    generalUserRepData = ToIndentedJson(*report);
    Files::WriteText(Paths::Data() + "/testReport.json", generalUserRepData);
}

void PostDataCtrl::POST(const QString& sendLinkReport)
{
    if (!report)
        return;
    const QString json = ToJson(*report);
    const std::optional<QString> saved = SaveDataToLocal(json);
    // The text and the path are captured by copy, because the answer can arrive after POST() has
    // returned.
    Send(sendLinkReport, json, [this, json, saved](const std::optional<QString>& answer) {
        if (answer)
            SaveTestDataLocal(json);
        // An answer that contains "ERROR" counts as undelivered and the saved file stays. If the
        // first save failed, it is tried once more here.
        const bool delivered = answer && !answer->contains("ERROR");
        if (delivered && saved)
            Files::Remove(*saved);
        else if (!delivered && (saved || SaveDataToLocal(json)))
            Log::Info("REPORT WAS SAVED TO THE LOCAL STORAGE");
    });
}

std::optional<QString> PostDataCtrl::SaveDataToLocal(const QString& reportJson)
{
    const QString stem = dataLocalSavePath + FileMark + Clock::Now().toString("_d_M_yyyy_H_m_s");
    QString path = stem;
    // The name is only exact to the second, so a second report in the same second gets "_2" and a
    // third "_3" instead of overwriting the first.
    for (int number = 2; Files::Exists(path); ++number)
        path = Concat(stem, "_", number);
    return Files::WriteText(path, reportJson) ? std::optional(path) : std::nullopt;
}

void PostDataCtrl::SaveTestDataLocal(const QString& reportJson)
{
    Files::WriteText(Paths::Data() + "/testReport", reportJson);
}

} // namespace skyvale
