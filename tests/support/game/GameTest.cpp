/*
 * Sets up a game against a fake web server that serves the sample folder, and starts or kills it
 * on request. The constructor only prepares the server and the options; a test calls Launch, or
 * LaunchWithContent to skip the download. Both kill a running game first, while the data folder,
 * the web server and the log live on.
 */
#include "support/game/GameTest.h"

#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/Files.h"
#include "support/ContentSteps.h"
#include "support/game/StoredContent.h"

#include <QCoreApplication>

namespace skyvale {
namespace {

constexpr auto VoiceKey = "a key for tests";
constexpr auto ReportPath = "/api/v1/session_result";

QString SampleFolder()
{
    return QCoreApplication::applicationDirPath() + "/sample";
}

} // namespace

QByteArray SampleCampaignList(const FakeWebServer& web)
{
    QByteArray list = Files::ReadBytes(SampleFolder() + "/campaigns.json").value();
    // Matching the opening quote too changes only texts that begin with the folder's name.
    for (const QByteArray folder : {"media/", "voices/"})
        list.replace('"' + folder, '"' + web.Url('/' + folder).toUtf8());
    return list;
}

GameTest::GameTest() : network({.voiceKey = VoiceKey})
{
    Random::Seed(1);
    web.ServeFolder(SampleFolder());
    OfferCampaigns(SampleCampaignList(web));
    web.On(ReportPath, {.body = "SUCCESS"});
    options.settings.content = web.Url();
    options.settings.voiceKey = VoiceKey;
    options.dataFolder = data.path();
}

GameTest::~GameTest()
{
    // The game goes first, so that the check below also covers steps that fail while it shuts
    // down.
    Kill();
    if (!stepsMayFail) {
        EXPECT_THAT(log.lines.filter("A step failed"), testing::IsEmpty());
    }
}

void GameTest::Launch()
{
    Kill();
    game.emplace(options, dialer);
    player.emplace(game->engine);
    Device::System().openAddress = [](const QString& address) { Log::Info("Would open ", address); };
}

void GameTest::LaunchWithContent(const QString& campaign, const QString& language)
{
    Kill();
    // Built from the list on offer now, so OfferCampaigns must come before this to have an effect.
    StoredContent{QString::fromUtf8(offered_), web.Url(), SampleFolder(), campaign, language}.InstallInto(data.path());
    Launch();
    WaitForIdleScreen(*player);
}

void GameTest::OfferCampaigns(const QByteArray& list)
{
    offered_ = list;
    web.On("/api/v1/campaigns", {.body = list});
}

void GameTest::Kill()
{
    // The player was made from the game's engine, so it has to go before the game.
    player.reset();
    game.reset();
}

QList<QByteArray> GameTest::PostedReports() const
{
    QList<QByteArray> reports;
    for (const FakeWebServer::Request& request : web.requests)
        if (request.path == ReportPath)
            reports << request.body;
    return reports;
}

} // namespace skyvale
