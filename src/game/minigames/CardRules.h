#pragma once

#include <vector>

namespace skyvale {

/// The picture number of each of `tiles` cards. Pairs take the pictures in order while there are enough of them, and
/// random ones after that. Throws when the cards cannot all be paired.
std::vector<int> DealPairs(int tiles, int pictures);

/// What a pair is worth: at least 1, and more the better the quiz has gone and the sooner it was found.
int PointsForPair(int quizScore, float seconds);

} // namespace skyvale
