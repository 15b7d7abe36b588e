#include "tests/playtest/kit/child.h"

namespace zunto {

/// Asks for the story to be read, plays with the pictures while it listens, and goes home from the end menu.
/// If no voice turns the pages, it turns them itself and leaves from the last.
void playStory(Child& child)
{
    const Clip screen = child.stage().root();
    while (child.playing()) {
        if (const Clip menu = screen.find("menuAndReply")) {
            child.tap(menu["btnhome"]);
        } else if (!screen.find("lyMc")) {
            child.tapAny(child.seen(screen, "forme"));
        } else {
            const Clip text = screen["lyMc"];
            for (const Clip& thing : child.seen("*_TAP"))
                child.tap(thing);
            const bool wentOn = child.waitUntil([&] { return !text.onDisplay() || screen.find("menuAndReply"); }, 20s);
            if (!wentOn && !child.tapAny(child.seen(screen, "btnNxt")))
                child.tap(screen["homebtn"]);
        }
    }
}

} // namespace zunto
