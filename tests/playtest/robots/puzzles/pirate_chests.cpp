#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

using namespace puzzles::chests;

/// Reads each card, and puts a verb into the verb chest and any other word into the adjective chest.
void playPirateChests(Child& child)
{
    while (child.playing()) {
        const Clip whole = child.movie()[scene];
        bool sorted = false;
        for (int n = 1; n <= cards && child.playing(); ++n) {
            const Clip each = whole.child(card, n);
            if (!each.showing())
                continue;
            const std::string text = each.field(word).text();
            const bool verb = std::ranges::find(verbWordList, text) != verbWordList.end();
            child.dragOnto(each, whole[verb ? verbChest : adjectiveChest]);
            sorted = true;
        }
        if (!sorted)
            child.wait(100ms);
    }
}

} // namespace zunto
