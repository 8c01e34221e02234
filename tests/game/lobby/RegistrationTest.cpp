/*
 * Checks the registration form: when it can be submitted, how keys and focus act on it, and what
 * becomes of the data. Entering a room announces the user to the game through an RXMsg. The filled
 * form is kept as JSON in the preferences under "SavedRegFillData", from where ExistingUser can
 * fill it in again after a new start.
 */
#include "LobbyTest.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/InputField.h"
#include "game/content/UpdateAPIManager.h"
#include "game/lobby/RXMsg.h"
#include "game/lobby/UserRecords.h"

namespace skyvale {
namespace {

using Registration = LobbyTest;

TEST_F(Registration, SubmitNeedsEveryFieldAValidAddressAndConsent)
{
    // The short run gives the form time to react to the last change before the button is looked
    // at.
    const auto canSubmit = [this] {
        player->Run(0.1f);
        return player->CanPress("Submit");
    };
    Register(*player, "Ann");
    // Registering leads past the form, and Back returns to it with its contents kept. That is the
    // complete form from which the steps below take one thing away at a time.
    player->Tap("Back");
    ASSERT_TRUE(canSubmit());

    for (const char* field : {"NameField", "EmailField", "DivisionField"}) {
        player->Fill(field, "");
        EXPECT_FALSE(canSubmit()) << field;
        // An e-mail address serves for all three fields, since the name and the division accept
        // any such text.
        player->Fill(field, "ann@example.org");
        EXPECT_TRUE(canSubmit()) << field;
    }
    player->Tap("Consent");
    EXPECT_FALSE(canSubmit());
    player->Tap("Consent");
    EXPECT_TRUE(canSubmit());

    EXPECT_FALSE(player->Sees("InvalidEmail"));
    player->Fill("EmailField", "ann@example");
    EXPECT_FALSE(canSubmit());
    player->Fill("EmailField", "");
    EXPECT_FALSE(canSubmit());
    // An empty address field blocks the button and also brings up the notice, just as a malformed
    // address would be expected to block it.
    EXPECT_TRUE(player->Sees("InvalidEmail"));

    player->Tap("Back");
    EXPECT_TRUE(player->CanPress("Play"));
}

TEST_F(Registration, TabGoesRoundTheFields)
{
    player->Tap("Play");
    player->Tap("NameField");
    // Tab leads from name to address to division and back to the name, so the "4" lands behind the
    // "1" there and gives "14".
    for (const char* typed : {"1", "2", "3", "4"}) {
        player->Type(typed);
        player->Key("Tab");
        player->Run(0.1f);
    }
    EXPECT_EQ(Lobby().playerNameInput->text, "14");
    EXPECT_EQ(Lobby().emailInput->text, "2");
    EXPECT_EQ(Lobby().divisionInput->text, "3");
}

TEST_F(Registration, TypingClosesTheSettingsMenu)
{
    player->Tap("Play");
    player->WaitFor("NameField");
    player->Tap("Settings");
    player->Run(1);
    ASSERT_EQ(UpdateAPIManager::Instance->currentApiMenuState, APIMenuState::SubMenu);
    // Focus alone has to close the menu, as no character is typed here.
    Lobby().playerNameInput->Activate();
    player->Run(1);
    EXPECT_EQ(UpdateAPIManager::Instance->currentApiMenuState, APIMenuState::None);
}

TEST_F(Registration, EnteringARoomAnnouncesThePlayerAndKeepsTheFormForTheNextStart)
{
    Tracked listener;
    std::vector<RXMsg> heard;
    // The subscription has to exist before she enters the room, or the announcement would be
    // missed.
    MessageBroker::Receive<RXMsg>().Subscribe(listener, [&](const RXMsg& message) { heard.push_back(message); });
    Register(*player, "Ann");
    HostRoom(*player, "Crew");

    EXPECT_EQ(Rooms().Nickname(), "Ann_" + Rooms().UserId());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].msgID, MSG_ID::CC_ADD_NEW_USER);
    EXPECT_EQ(heard[0].sender.Get(), &Lobby());
    EXPECT_EQ(std::any_cast<User>(heard[0].data).division, "Sales");
    // The text is compared character by character, so the order of the keys and the null age are
    // part of what is stored.
    EXPECT_EQ(Prefs::GetString("SavedRegFillData"),
              R"({"userName":"Ann","userEmail":"ann@example.org","userAge":null,"userDivision":"Sales"})");
    EXPECT_FALSE(log.Saw("ann@example.org"));

    // After the new start the fields can be filled only from the saved data, which must be
    // complete enough to submit at once.
    Launch();
    player->Tap("Play");
    player->Tap("ExistingUser");
    EXPECT_EQ(Lobby().playerNameInput->text, "Ann");
    player->Tap("Submit");
    player->WaitFor("Host");
}

TEST_F(Registration, SavedDataAreNotOfferedDuringADownloadAndDamagedOnesFillNothing)
{
    Prefs::SetInt("isInitialData", 1);
    // The address is a number where text is expected. The whole record is then refused, so even
    // the readable name stays out of the form.
    Prefs::SetString("SavedRegFillData", R"({"userName":"Ann","userEmail":7})");
    player->Tap("Play");
    player->Tap("ExistingUser");
    EXPECT_EQ(Lobby().playerNameInput->text, "");
    EXPECT_FALSE(Lobby().gdprHolder->FindBelow<Toggle>()->IsOn());

    UpdateAPIManager::Instance->isDownloadingNow = true;
    // The check is repeated while a download is marked as running, and it has to take back the
    // offer that was visible a moment ago.
    Lobby().CheckIfCanLoadUserRegData();
    EXPECT_FALSE(player->Sees("ExistingUser"));
}

} // namespace
} // namespace skyvale
