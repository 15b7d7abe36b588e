#include "games/activities/contract.h"
#include "tests/playtest/kit/child.h"

namespace zunto {
namespace {

namespace rub = activities::rub;

/// Scrubs each target that is not done yet with the tool's rubbing area, until the item is over.
void rubUntilDone(Child& child, const Clip& holder, const std::function<bool(const Clip&)>& done,
                  std::string_view picture = rub::picture)
{
    const Clip tool = child.movie()[picture][rub::tool];
    while (child.playing()) {
        for (int j = 1; const Clip target = holder.find(rub::target, j); ++j) {
            if (done(target) || !child.playing())
                continue;
            // The tool's middle sweeps where its rubbing area then lies over the target.
            const Rect area = tool[rub::area].rootBounds();
            const Point offset = tool.rootBounds().centre() - area.centre();
            const Rect over = target.rootBounds();
            child.rub(tool, Rect::centred(over.centre() + offset, over.width * 0.8, over.height * 0.8));
        }
    }
}

} // namespace

void playBrushThrough(Child& child)
{
    rubUntilDone(child, child.movie()[rub::picture][activities::content],
                 [](const Clip& target) { return target.alpha() <= 0; });
}

void playCleanPig(Child& child)
{
    rubUntilDone(child, child.movie()["mainAct"], [](const Clip& target) { return target.alpha() <= 0; }, "mainAct");
}

void playDragToPlay(Child& child)
{
    rubUntilDone(child, child.movie()[rub::picture], [](const Clip& target) { return target.atLastFrame(); });
}

} // namespace zunto
