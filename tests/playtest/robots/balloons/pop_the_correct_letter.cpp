/*
 * Pops the balloons whose letter matches the banner's, which is read again on each pass because it
 * may change.
 */
#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playPopTheCorrectLetter(Child& child)
{
    namespace parts = balloons::correctLetter;
    while (child.playing()) {
        // "Pop all the B's": the letter stands before the "'s".
        const std::string question = child.read(child.movie()[parts::banner].field(parts::question));
        // "Pop all the B's" has 15 characters, so index 12 is the B; the length check keeps the
        // subtraction from wrapping round.
        const std::string letter = question.size() >= 3 ? question.substr(question.size() - 3, 1) : "";
        std::vector<Clip> right = child.seen(std::string{parts::balloon} + "*");
        std::erase_if(right, [&](const Clip& balloon) {
            return child.read(balloon[parts::sway][parts::holder].field(parts::letter)) != letter;
        });
        if (!child.tapAny(right))
            child.wait(200ms);
    }
}

} // namespace zunto
