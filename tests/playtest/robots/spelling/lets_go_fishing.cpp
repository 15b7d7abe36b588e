#include "tests/playtest/robots/spelling/fishing.h"

namespace zunto {

/// Reads the word that is asked for, and fishes it out; on the lose screen it plays again.
void playLetsGoFishing(Child& child)
{
    const Clip movie = child.movie();
    while (child.playing()) {
        if (child.sees(movie["lose"])) {
            child.tap(movie["lose"]["replaybtn"]);
            continue;
        }
        const std::string prompt = movie["bg"]["ques"].field("question").text();
        const std::size_t colon = prompt.find(": ");
        if (colon == std::string::npos || !fishFor(child, prompt.substr(colon + 2)))
            child.wait(300ms);
    }
}

} // namespace zunto
