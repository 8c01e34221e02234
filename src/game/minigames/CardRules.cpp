/*
 * Deals pairs of pictures to random places and works out the points for a found pair.
 */
#include "game/minigames/CardRules.h"

#include "engine/core/Random.h"

#include <numeric>
#include <stdexcept>

namespace skyvale {

std::vector<int> DealPairs(int tiles, int pictures)
{
    if (tiles < 0 || tiles % 2 != 0 || pictures < 1)
        throw std::invalid_argument("A card game needs an even noofTiles and at least one of logoSprites");

    std::vector<int> board(tiles);
    std::vector<int> free(tiles);
    std::iota(free.begin(), free.end(), 0);
    // Takes the place out of `free`, so no card is dealt twice.
    const auto placeAtRandom = [&](int picture) {
        const auto place = free.begin() + Random::Range(0, int(free.size()));
        board[*place] = picture;
        free.erase(place);
    };

    // With 12 tiles and 4 pictures, pairs 0 to 3 take pictures 0 to 3, and pairs 4 and 5 take
    // random ones.
    for (int pair = 0; pair < tiles / 2; ++pair) {
        const int picture = pair < pictures ? pair : Random::Range(0, pictures);
        placeAtRandom(picture);
        placeAtRandom(picture);
    }
    return board;
}

int PointsForPair(int quizScore, float seconds)
{
    // A quiz score of 200 and 4 seconds give 200 * 0.05 / 4 + 1 = 3.5, cut to 3. Zero seconds
    // count as one frame, which avoids dividing by zero.
    constexpr float ShareOfQuizScore = 0.05f;
    constexpr float OneFrame = 1.0f / 60;
    return int(float(quizScore) * ShareOfQuizScore / (seconds > 0 ? seconds : OneFrame) + 1);
}

} // namespace skyvale
