#include "games/feeding/feed_the_verb_game.h"

#include "games/feeding/contract.h"

namespace zunto {

namespace nv = feeding::nounsAndVerbs;

/// The monster shows its look and its sign in every mood; popping up, every clip of it does.
void FeedTheVerbGame::inMood(const Eater& eater, int mood)
{
    const std::size_t k = &eater == eaters.data() ? 0 : 1;
    const Clip clip = moodClip(eater, mood);
    if (mood == nv::PoppingUp && clip.frame() < clip.frameCount() - 1) {
        for (const Clip& child : clip.children()) {
            if (!child.name().empty() && !child.isText())
                child.gotoAndStop(eater.look);
        }
    }
    const Clip shown = clip[k == 1 ? nv::verbLook : mood == nv::PoppingUp ? nv::nounLookPopping : nv::nounLook];
    if (mood != nv::PoppingUp)
        shown.gotoAndStop(eater.look);
    if (const Clip sign = shown.find(nv::label); sign && TextField{sign}.text() != nv::labels[k])
        TextField{sign}.setText(nv::labels[k]);
}

} // namespace zunto
