#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {
namespace {

using namespace puzzles;
using namespace puzzles::train;

/// Once the train is in and the row has come, takes each word of the kind to a wagon that is still empty.
void playTrain(Child& child, WordList kind)
{
    while (child.playing()) {
        const Clip row = child.movie()[train::row];
        std::vector<Clip> empty;
        for (const Clip& each : child.movie()[engine].childrenContaining(slot)) {
            if (!each.visible())
                empty.push_back(each);
        }
        bool loaded = false;
        for (const Clip& box : row.childrenContaining(cardGames::card)) {
            const std::string text = box.field(cardGames::text).text();
            const bool ofTheKind = std::ranges::find(kind, text) != kind.end();
            if (!row.showing() || !box.showing() || !ofTheKind || empty.empty() || !child.playing())
                continue;
            if (child.dragTo(box, empty.back().rootBounds().centre())) {
                loaded = true;
                empty.pop_back();
            }
        }
        if (!loaded)
            child.wait(150ms);
    }
}

} // namespace

void playVerbTrain(Child& child)
{
    playTrain(child, verbWordList);
}

void playNounTrain(Child& child)
{
    playTrain(child, nounWordList);
}

} // namespace zunto
