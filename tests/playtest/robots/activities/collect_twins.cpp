#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {

void collectInto(Child& child, const Clip& content);

/// Takes each picture home to its own basket.
void playCollectTwin(Child& child)
{
    collectInto(child, child.movie()[activities::collect_twin::content]);
}

} // namespace zunto
