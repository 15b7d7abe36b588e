#include "games/feeding/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

/// Feeds the monster the foods whose colour is its own, as a child who knows the colours would.
void playFeedByColor(Child& child)
{
    namespace colour = feeding::byColour;
    while (child.playing()) {
        const Clip monster = child.movie()[colour::scene][colour::monsters][colour::monster];
        const std::string_view wanted = monster.label();
        const Clip mouth = monster[colour::states][colour::mouthArea];
        bool fed = false;
        for (const Clip& food : child.seen(std::string{colour::food} + "?")) {
            if (food.label() == wanted)
                fed = child.dragOnto(food, mouth) || fed;
        }
        if (!fed)
            child.wait(200ms);
    }
}

} // namespace zunto
