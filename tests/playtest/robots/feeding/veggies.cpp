#include "games/feeding/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void joinTheDots(Child& child, const Clip& board);

/// Joins the vegetable's dots, then feeds the real one to the monster once it is hungry.
void playWeLoveVeggies(Child& child)
{
    using namespace feeding::veggies;
    while (child.playing()) {
        for (const Clip& picture : child.showing(std::string{dotPicture} + "*")) {
            if (child.sees(picture[dots]))
                joinTheDots(child, picture[dots]);
        }
        for (const Clip& hungry : child.showing(feeding::hungry)) {
            for (const char* pattern : {"mc?", "mc??"}) {
                for (const Clip& food : child.seen(pattern))
                    child.dragOnto(food, hungry.parent()[mouthArea]);
            }
        }
        child.wait(child.pause);
    }
}

} // namespace zunto
