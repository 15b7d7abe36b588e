#include "tests/playtest/kit/child.h"

namespace zunto {

/// Tickles each card, asks for its word again, and turns to the next.
void playFlashCards(Child& child)
{
    const Clip movie = child.movie();
    while (child.playing()) {
        child.wait(1s);
        child.tapAny(child.seen("fruit*"));
        child.tap(movie["nameText"]);
        child.tapAny(child.seen("bg*"));
        child.wait(1500ms);
        child.tap(movie["rightArrow"]);
    }
}

} // namespace zunto
