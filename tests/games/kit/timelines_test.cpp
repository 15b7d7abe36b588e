/*
 * Checks that restarting a clip through Timelines replaces the earlier run and its callback.
 */
#include "games/kit/timelines.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

TEST(Timelines, AClipStartedAgainActsOnceAndLeavesNoWatchBehind)
{
    Visit visit{"apple_collect"};
    Scope scope{visit.stage(), "test"};
    Timelines timelines{scope};
    const Clip stars = visit["ccontent/tapAnim"];
    std::vector<int> ended;
    for (const int run : {1, 2, 3}) {
        timelines.playAndHide(stars, [&ended, run] { ended.push_back(run); });
        // Run 1 is cut short after 200 ms by run 2. A watch left over from it would report 1 as
        // well.
        visit.child.wait(run == 1 ? 200ms : 2s);
    }
    EXPECT_THAT(ended, testing::ElementsAre(2, 3));
    EXPECT_FALSE(stars.visible());
}

} // namespace
} // namespace zunto
