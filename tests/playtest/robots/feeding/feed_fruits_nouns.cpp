#include "games/feeding/contract.h"
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Reads the cards and gives each noun to an eater that has none yet, then feeds a fruit to the first eater.
void playFeedFruitsNouns(Child& child)
{
    namespace nc = feeding::nounCards;
    while (child.playing()) {
        const Clip scene = child.movie()[nc::scene];
        const auto waiting = [&](int k) { return scene.child(nc::eater, k).frame() == nc::Waiting; };
        bool acted = false;
        if (!waiting(1) && !waiting(2)) {
            const std::vector<Clip> fruits = child.seen(scene, std::string{nc::fruit} + "[1-6]");
            if (!fruits.empty() && !scene[nc::victory].visible())
                acted = child.dragOnto(fruits.front(), scene.child(nc::zone, 1));
        } else {
            for (const Clip& card : child.seen(scene, std::string{nc::card} + "[1-4]")) {
                const std::string word = child.read(card);
                if (std::ranges::find(nounWordList, word) == nounWordList.end())
                    continue;
                acted = child.dragOnto(card, scene.child(nc::zone, waiting(1) ? 1 : 2));
                break;
            }
        }
        if (!acted)
            child.wait(200ms);
    }
}

} // namespace zunto
