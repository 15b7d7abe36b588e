/*
 * Plays the demolition puzzle by polling: each pass finds the target in the building afresh, reads
 * the text of the palette's cards and drags those found in nounWordList onto it.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

using namespace puzzles;
using namespace puzzles::demolition;

/// Reads the cards, and drops the noun on the building.
void playDemolition(Child& child)
{
    while (child.playing()) {
        const Clip all = child.movie()[scene];
        const Clip place = all[building].find(target);
        bool dropped = false;
        for (const Clip& card : all[palette].childrenContaining(cardGames::card)) {
            const std::string text = card.field(cardGames::text).text();
            const bool noun = std::ranges::find(nounWordList, text) != nounWordList.end();
            // Checked again for each card, since an earlier drag in the same pass may have hidden
            // the target or a card, or ended play.
            if (place && place.showing() && card.showing() && noun && child.playing()) {
                child.dragOnto(card, place);
                dropped = true;
            }
        }
        if (!dropped)
            child.wait(100ms);
    }
}

} // namespace zunto
