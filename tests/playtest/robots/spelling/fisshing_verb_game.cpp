#include "games/kit/words/parts_of_speech.h"
#include "games/spelling/contract.h"
#include "tests/playtest/robots/spelling/fishing.h"

#include <algorithm>

namespace zunto {

namespace fishing = spelling::fishing;

/// Reads the fish, and fishes out the one whose word is a verb.
void playFisshingVerbGame(Child& child)
{
    while (child.playing()) {
        std::string verb;
        for (const Clip& fish : child.seen(std::string{fishing::fish} + "?"))
            if (std::ranges::find(verbWordList, child.read(fish)) != verbWordList.end())
                verb = child.read(fish);
        if (verb.empty() || !fishFor(child, verb))
            child.wait(300ms);
    }
}

} // namespace zunto
