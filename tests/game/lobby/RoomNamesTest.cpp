/*
 * Checks how full room names are built, how names are shortened for display, and how voice channel
 * names are made from them.
 */
#include "game/lobby/RoomNames.h"

#include "support/Testing.h"

namespace skyvale {
namespace {

TEST(RoomNames, PlayersSeeNamesWithoutWhatTheServiceNeeds)
{
    // The first part loses the spaces around it, while the second keeps its leading space.
    EXPECT_EQ(FullRoomName(" Quiz ", " Team A"), "Quiz_ Team A");
    // The part before the first underscore is dropped, and so is everything from a third
    // underscore on: "Quiz_a_b_c" shows "a_b". A name without an underscore stays whole.
    for (const auto& [full, shown] :
         {std::pair{"Quiz_a", "a"}, {"Quiz_a_b", "a_b"}, {"Quiz_a_b_c", "a_b"}, {"Quiz__b", "_b"}, {"bare", "bare"}})
        EXPECT_EQ(ShownRoomName(full), shown);
    for (const auto& [nickname, shown] : {std::pair{"Ann_17", "Ann"}, {"Ann_Lee_17", "Ann"}, {"Ann", "Ann"}})
        EXPECT_EQ(ShownPlayerName(nickname), shown);
}

TEST(RoomNames, RoomsThatDifferOnlyInDroppedCharactersGetTheirOwnVoiceChannels)
{
    EXPECT_EQ(VoiceChannelName(""), "");
    EXPECT_EQ(VoiceChannelName("Skyvale_Team.2"), "Skyvale_Team.2");
    // The é, the space and the hyphen are dropped, and a suffix is added because something was
    // lost. Without it, the two Arabic names below would both shrink to "Skyvale_" and share a
    // channel.
    EXPECT_EQ(VoiceChannelName("Skyvale_Café au-lait"), "Skyvale_Cafaulait.c1a8b11bd8c5e1d8");
    EXPECT_NE(VoiceChannelName("Skyvale_نجوم"), VoiceChannelName("Skyvale_قمر"));
}

} // namespace
} // namespace skyvale
