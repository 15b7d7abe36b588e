#include "games/spelling/contract.h"
#include "tests/playtest/robots/spelling/fishing.h"

namespace zunto {

namespace fishing = spelling::fishing;

/// Reads the word that is asked for, and fishes it out; on the lose screen it plays again.
void playLetsGoFishing(Child& child)
{
    const Clip movie = child.movie();
    while (child.playing()) {
        if (child.sees(movie[fishing::lose])) {
            child.tap(movie[fishing::lose][fishing::replay]);
            continue;
        }
        const std::string prompt = movie[fishing::background][fishing::prompt].field(fishing::promptField).text();
        const std::size_t colon = prompt.find(": ");
        if (colon == std::string::npos || !fishFor(child, prompt.substr(colon + 2)))
            child.wait(300ms);
    }
}

} // namespace zunto
