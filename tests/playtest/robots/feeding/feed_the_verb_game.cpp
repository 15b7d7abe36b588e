#include "games/feeding/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Reads each food and feeds it to the monster of its word's class, as a child who knows nouns from verbs would.
void playFeedTheVerbGame(Child& child)
{
    namespace nv = feeding::nounsAndVerbs;
    while (child.playing()) {
        const Clip monsters = child.movie()[nv::scene][nv::monsters];
        bool fed = false;
        for (const Clip& food : child.seen(monsters, std::string{nv::food} + "?")) {
            const std::string word = child.read(food);
            const bool noun = std::ranges::find(nv::NounWordsArray, word) != nv::NounWordsArray.end();
            const Clip monster = monsters[noun ? nv::nounMonster : nv::verbMonster];
            if (monster.frame() != nv::Waiting)
                continue;
            fed = child.dragOnto(food, monster[nv::stateClips[0]][nv::mouthArea]);
            break;
        }
        if (!fed)
            child.wait(200ms);
    }
}

} // namespace zunto
