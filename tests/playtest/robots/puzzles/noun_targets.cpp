/*
 * Plays the noun target puzzles in passes: each card seen in the scene is read, words outside
 * nounWordList are skipped, and a noun goes to the first target still on frame 1.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

using namespace puzzles::nounTargets;

/// Reads the cards, and takes each noun to an empty target.
void playNounTargets(Child& child)
{
    while (child.playing()) {
        const Clip all = child.movie()[scene];
        for (const Clip& card : child.seen(all, "o?")) {
            // The text sits either directly in the card or one level down in its inner clip, so
            // both layouts are tried.
            const Clip field = card.find(puzzles::cardGames::text) ? card[puzzles::cardGames::text]
                                                                   : card[inner][puzzles::cardGames::text];
            if (std::ranges::find(nounWordList, child.read(field)) == nounWordList.end())
                continue;
            for (const Clip& target : all.childrenContaining(targetMark)) {
                if (target.frame() == 1) {
                    child.dragOnto(card, target);
                    // One target per card; without this the same card would be dragged on to the
                    // next empty target too.
                    break;
                }
            }
        }
        child.wait(200ms);
    }
}

} // namespace zunto
