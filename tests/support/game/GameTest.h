#pragma once

#include "app/Game.h"
#include "support/FakeWebServer.h"
#include "support/LocalPlayer.h"
#include "support/MemoryNetwork.h"
#include "support/Testing.h"

#include <QTemporaryDir>

namespace skyvale {

/// The whole game on one device with a fresh data folder. Rooms, chat and voice run in memory; the content service
/// is `web`, which serves the sample campaigns and accepts reports until a test scripts it otherwise.
///
/// A test fails when any step of the game threw, unless it sets `stepsMayFail`.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game at its splash screen. When it is running it is killed first, and finds its data folder again.
    void Launch();
    /// Starts a device that has already downloaded the campaigns on offer, and waits for the idle screen. Empty names
    /// choose the first campaign and its first language.
    void LaunchWithContent(const QString& campaign = {}, const QString& language = {});
    void Kill();

    /// Replaces the campaign list that `web` answers with.
    void OfferCampaigns(const QByteArray& list);

    /// The bodies of the reports that were posted.
    QList<QByteArray> PostedReports() const;

    QTemporaryDir data;
    LogSpy log;
    bool stepsMayFail = false;
    FakeWebServer web;
    MemoryNetwork network;
    MemoryDialer dialer{network};
    Options options;
    std::optional<Game> game;
    std::optional<LocalPlayer> player;

private:
    QByteArray offered_;
};

/// The sample's campaign list with its links pointing at `web`.
QByteArray SampleCampaignList(const FakeWebServer& web);

} // namespace skyvale
