/*
 * Spells the cloud's word by popping the balloon with the next letter, working out its place from
 * the boxes on each pass.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playSpellingBalloon(Child& child)
{
    namespace parts = balloons::spellingBalloon;
    while (child.playing()) {
        // The cloud's picture names the word, and the first empty box the letter that is due.
        const std::string word{child.movie()[parts::cloud].label()};
        // Counts the filled boxes from the left: for "cat" with one box filled, due is 1 and
        // word[1], the a, is wanted.
        std::size_t due = 0;
        for (int k = 1; k <= parts::boxes && due < word.size(); ++k) {
            const Clip box = child.movie()[contract::numbered(parts::box, k)];
            if (!box.visible() || child.read(box).empty())
                break;
            ++due;
        }
        std::vector<Clip> right;
        // Once the word is complete there is no letter at due, so the list stays empty and the
        // robot waits.
        if (due < word.size()) {
            right = child.seen(std::string{parts::balloon} + "?");
            std::erase_if(right, [&](const Clip& balloon) {
                return !balloon[parts::holder][parts::skin].visible() ||
                       balloon[parts::holder].field(parts::letter).text() != std::string(1, word[due]);
            });
        }
        if (!child.tapAny(right))
            child.wait(300ms);
    }
}

} // namespace zunto
