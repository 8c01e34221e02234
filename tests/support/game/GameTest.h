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
    void Kill();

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
};

/// The sample's campaign list with its links pointing at `web`.
QByteArray SampleCampaignList(const FakeWebServer& web);

} // namespace skyvale
