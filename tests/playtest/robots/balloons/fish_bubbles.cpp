/*
 * Pops the bubbles whose letter matches the one in the question, reading the question again on
 * each pass.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playFishBubbles(Child& child)
{
    namespace parts = balloons::fishBubbles;
    const Clip scene = child.movie()[parts::scene];
    while (child.playing()) {
        // "Pop The B Bubbles": the letter is the third word.
        const std::string question = child.read(scene.field(parts::question));
        // In "Pop The B Bubbles" index 8 is the B. A text of nine characters or fewer gives an
        // empty letter instead.
        const std::string letter = question.size() > 9 ? question.substr(8, 1) : "";
        std::vector<Clip> right = child.seen(scene, parts::bubble);
        std::erase_if(
            right, [&](const Clip& bubble) { return child.read(bubble[parts::face].field(parts::letter)) != letter; });
        if (!child.tapAny(right))
            child.wait(200ms);
    }
}

} // namespace zunto
