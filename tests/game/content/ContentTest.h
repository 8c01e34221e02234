/*
 * Serves campaign lists made by a test from the fake content service and drives the update menu
 * through the scripted player. Offer changes just the service's answer; nothing is fetched until
 * the test launches the game or starts a download. Each finished update then adds its success flag
 * to a shared list, which tests read together with the files on disk.
 */
#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/Json.h"
#include "game/content/ContentPaths.h"
#include "game/content/Selection.h"
#include "game/content/SmallCampaign.h"
#include "game/content/UpdateAPIManager.h"
#include "game/download/UpdateDataParser.h"
#include "support/ContentSteps.h"
#include "support/game/GameTest.h"

namespace skyvale {

/// A game whose content service offers campaigns made by the test.
class ContentTest : public GameTest {
protected:
    static inline const QString ListPath = "/api/v1/campaigns";

    ContentTest()
    {
        // The event is static and is subscribed to before any launch, so one subscription hears
        // all the launches of a test. The flags pile up across them until the test clears the
        // list.
        UpdateDataParser::onUpdateFinished.Subscribe(listener,
                                                     [this](bool success, QString) { endings.push_back(success); });
    }

    void Offer(std::vector<CampaignData> campaigns) { OfferCampaigns(ToJson(CampaignsUpdateData{campaigns}).toUtf8()); }

    void OpenUpdateMenu()
    {
        player->Tap("Settings");
        player->Tap("Update");
    }

    void UpdateFromMenu()
    {
        OpenUpdateMenu();
        player->Tap("StartDownload");
        player->Tap("ConfirmDownload");
    }

    static UpdateAPIManager& Store() { return *UpdateAPIManager::Instance; }
    static QString FirstQuestion() { return LoadQuiz().questionList.at(0).question; }
    static bool IsStored(const QString& path) { return Files::Exists(ContentPaths::Root() + '/' + path); }

    /// What each download-finished event said.
    std::vector<bool> endings;
    Tracked listener;
};

} // namespace skyvale
