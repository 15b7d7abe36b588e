#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void playSequenceTap(Child& child)
{
    const Clip content = child.movie()[activities::content];
    while (child.playing()) {
        // The first picture that has not played yet is the next; a tap on it before its turn is lost.
        Clip next;
        for (int i = 1; const Clip picture = content.find(activities::sequence::picture, i); ++i)
            if (!next && picture.visible() && picture.frame() == 1)
                next = picture;
        if (!next || !child.tap(next))
            child.wait(200ms);
    }
}

} // namespace zunto
