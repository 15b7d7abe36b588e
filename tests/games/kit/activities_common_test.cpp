/*
 * Plays one colouring item to its end on a 4:3 and a wider screen, and follows its end screen in
 * order: unseen cover, visible cover with the medal, last medal frame, finish. The expected sizes
 * come from the screen, so both shapes go through the same checks.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

TEST(ActivitiesCommon, TheEndScreenCoversAnyScreenAndEndsTheItemAtItsLastFrame)
{
    for (const Size screen : {Size{1024, 768}, Size{1600, 720}}) {
        Visit visit{"kite_colouring", {.size = screen}};
        const Clip cover = visit["cover"];
        const Clip medal = visit["bgameover"];
        const Clip backButton = visit.stage().root()["actHome"];
        EXPECT_FALSE(cover.visible() || medal.visible());

        // The cover waits unseen a few frames before it shows.
        ASSERT_TRUE(visit.playUntil([&] { return cover.visible(); }));
        EXPECT_EQ(cover.alpha(), 0);
        EXPECT_FALSE(medal.showing());
        ASSERT_TRUE(visit.playUntil([&] { return cover.alpha() > 0; }));
        EXPECT_FALSE(backButton.visible());
        EXPECT_NEAR(distance(cover.rootBounds().origin(), {}), 0, 0.01);
        EXPECT_NEAR(distance({cover.width(), cover.height()}, {screen.width, screen.height}), 0, 0.01);
        EXPECT_TRUE(medal.showing());
        EXPECT_NEAR(medal.height(), 0.3 * screen.height, 0.01);
        EXPECT_EQ(medal.position(), visit.child.screen().centre());

        // Frames count from 1, so this stops one short of the last, where the item must still be
        // open; the short wait then takes it over the end.
        visit.child.waitUntil([&] { return medal.frame() == medal.frameCount() - 1; });
        EXPECT_FALSE(visit.finished());
        visit.child.wait(100ms);
        EXPECT_TRUE(visit.finished());
        EXPECT_EQ(visit.timesHeard("finish"), 1);
    }
}

} // namespace
} // namespace zunto
