#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

#include <algorithm>

namespace zunto {

/// Taps the pictures that have not reacted yet, and never a decoy.
void playTapMovingObjects(Child& child)
{
    namespace moving = activities::moving;
    // The template's pictures lie in its content clip, the birds' in theirs.
    const Clip found = child.movie().find(activities::content);
    const Clip content = found ? found : child.movie()["mainAct"];
    const bool producer = static_cast<bool>(content.find(moving::producer));
    while (child.playing()) {
        std::vector<Clip> left;
        for (const Clip& picture : child.seen(content, std::string{moving::picture} + (producer ? "?" : "?_INNER")))
            if (picture.playing() || (producer && picture["_TAP"].frame() == 1))
                left.push_back(picture);
        if (left.empty() || !child.tap(left.front()))
            child.wait(300ms);
    }
}

} // namespace zunto
