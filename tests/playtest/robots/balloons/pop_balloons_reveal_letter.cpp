#include "games/balloons/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playPopBalloonsRevealLetter(Child& child)
{
    namespace parts = balloons::revealLetter;
    while (child.playing()) {
        // A balloon that is whole shows its colour on the first frame of its burst.
        std::vector<Clip> whole = child.seen(std::string{parts::balloon} + "*");
        std::erase_if(whole, [](const Clip& balloon) { return balloon.childAt(0).frame() != 1; });
        if (!child.tapAny(whole))
            child.wait(300ms);
    }
}

} // namespace zunto
