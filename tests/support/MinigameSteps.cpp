/*
 * Drives the card game through a `Player`'s taps and text fields. The form is filled first, and
 * the search for pairs then works blind: it picks two covers by number and takes a change of the
 * number in `Score` as the sign of a match.
 */
#include "support/MinigameSteps.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace skyvale {

void StartCardsAlone(Player& player, const QString& name, const QString& email)
{
    player.Tap("CardGame");
    player.Fill("NameField", name);
    player.Fill("EmailField", email);
    player.Fill("MobileField", "01234567890");
    player.Tap("StartCards");
}

void FindPairs(Player& player, int count)
{
    // The cards that were turned last are at the back: they lie open, or are still turning.
    std::vector<int> cards(12);
    std::iota(cards.begin(), cards.end(), 0);
    std::set<std::pair<int, int>> tried;

    // The first cover shows that the board is there, so the score read next is the one to compare
    // with.
    player.WaitFor("Cover0");
    for (int score = NumberIn(player, "Score"); count > 0;) {
        const int first = cards.front();
        // The test for a new pair also records it. `find_if` stops at the first success, so just
        // the chosen pair is recorded, and `minmax` makes 3,7 and 7,3 the same entry.
        const auto isNew = [&](int other) { return other != first && tried.insert(std::minmax(first, other)).second; };
        const int second = *std::ranges::find_if(cards, isNew);
        for (const int card : {first, second}) {
            player.Tap(Concat("Cover", card));
            std::erase(cards, card);
        }
        if (const int now = NumberIn(player, "Score"); std::exchange(score, now) != now)
            --count;
        else
            cards.insert(cards.end(), {second, first});
    }
}

int NumberIn(Player& player, const QString& name)
{
    return player.WaitFor(name).text.toInt();
}

} // namespace skyvale
