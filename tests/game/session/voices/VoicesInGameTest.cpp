/*
 * Takes one player from the first launch to the first answer and checks which voice clips were
 * played, in order.
 */
#include "engine/media/AudioSource.h"
#include "game/session/voices/VoicesHolder.h"
#include "game/ui/SoundManager.h"
#include "support/ContentSteps.h"
#include "support/LobbySteps.h"
#include "support/Waiting.h"
#include "support/game/GameTest.h"

namespace skyvale {
namespace {

using VoicesInGame = GameTest;

TEST_F(VoicesInGame, ANewPlayerIsGreetedAtTheStartAndHearsACommentOnTheFirstAnswer)
{
    Launch();
    DownloadContent(*player);
    // Voices load on their own time, so the test waits for the holder before entering the lobby; a
    // game begun earlier could pass without a greeting.
    ASSERT_TRUE(Eventually([&] { return player->RunUntil([] { return bool(VoicesHolder::Instance); }, 0.25f); }));
    Register(*player, "Ada");
    HostRoom(*player, "Crew");
    const AudioSource& source = *SoundManager::Instance->voicesAudioSource;
    EXPECT_THAT(source.Played(), testing::IsEmpty());

    StartGame(*player);
    player->Tap("A");
    ASSERT_TRUE(player->RunUntil([&] { return source.Played().size() > 1; }));
    EXPECT_EQ(source.Played()[0], "VoicesHolder/startGameVoices/1.ogg");
    // "A" may be right or wrong; this ending fits both correctAnswerVoices and wrongAnswerVoices.
    EXPECT_THAT(source.Played()[1].toStdString(), testing::HasSubstr("AnswerVoices/"));
}

} // namespace
} // namespace skyvale
