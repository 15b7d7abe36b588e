/*
 * Checks the jellies: the rhythm and speed of the drops, the voice and tint of each colour, the
 * wiper, and the end at the fifth splat. Where the exact moment matters, the tests step by frames
 * or by short waits around an interval. Elsewhere playUntil plays on until a given number of
 * splats has been heard, and the finger is then released before the next step.
 */
#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(SplatTheJelly, DropsFromJustAboveTheTopEvery800MsAndFallsAFortiethOfTheHeightAFrame)
{
    Visit visit{"SplatTheJelly_1"};
    const double H = visit.stage().root().height();
    ASSERT_THAT(inPlay(visit), SizeIs(1));
    const Clip first = inPlay(visit).front();
    EXPECT_DOUBLE_EQ(first.y(), -15);
    visit.device.runFrames(1);
    EXPECT_DOUBLE_EQ(first.y(), -15 + H / 40);
    // With the frame before, this stops just short of 800 ms, and the 100 ms below go just past
    // it. The two sizes thus pin the interval from both sides.
    visit.child.wait(750ms);
    EXPECT_THAT(inPlay(visit), SizeIs(1));
    visit.child.wait(100ms);
    EXPECT_THAT(inPlay(visit), SizeIs(2));
    EXPECT_THAT(inPlay(visit), Each(Property(&Clip::name, StartsWith("Ajelly"))));
}

TEST(SplatTheJelly, EachColourSaysTheColourThatItsBlotShows)
{
    const struct {
        int number;
        const char* voice;
        Colour tint;
    } colours[] = {
        {1, "Blue Wenno", Colour::rgb(0x0000FF)},   {3, "Orange Wenno", Colour::rgb(0xFF4600)},
        {5, "Yellow Wenno", Colour::rgb(0xFFEE00)}, {6, "Pink Wenno", Colour::rgb(0xFF00C4)},
        {7, "Green Wenno", Colour::rgb(0x00FF00)},  {8, "Brown Wenno", Colour::rgb(0xA10000)},
    };
    for (const auto& colour : colours) {
        Visit visit{"SplatTheJelly_" + std::to_string(colour.number)};
        // Play stops at the first splat, so the colour must have been spoken by then and the first
        // blot is the one to look at.
        ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 1; })) << colour.number;
        EXPECT_EQ(visit.timesHeard(colour.voice), 1) << colour.number;
        EXPECT_EQ(visit["anima1"].colour(), colour.tint) << colour.number;
    }
}

TEST(SplatTheJelly, TheWipeSoundsAtEveryClickAndTakesEveryBlotOffTheScreen)
{
    Visit visit{"SplatTheJelly_2"};
    const Clip wiper = visit["back"];
    // Here the wiper answers even with nothing to wipe. This tap is the first of the three sounds
    // counted below.
    visit.child.tap(wiper);
    EXPECT_EQ(visit.timesHeard("SfxSurfaceWipe1"), 1) << "also before any splat";
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 2; }));
    visit.child.release();
    ASSERT_TRUE(visit.child.waitUntil([&] { return !inPlay(visit).empty(); }));
    EXPECT_GT(wiper.index(), inPlay(visit).back().index()) << "above the jellies";
    visit.child.tap(wiper);
    visit.child.tap(wiper);
    EXPECT_EQ(visit.timesHeard("SfxSurfaceWipe1"), 3);
    // Wiped blots are moved and not hidden: at twice the width they lie well beyond the right
    // edge.
    for (const char* blot : {"anima1", "anima2"})
        EXPECT_EQ(visit[blot].x(), 2 * visit.stage().root().width());
}

TEST(SplatTheJelly, TheFifthSplatHidesEveryJellyStopsTheDropsAndTheConfettiLiesOnTop)
{
    Visit visit{"SplatTheJelly_4"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 5; }));
    visit.child.release();
    // No time has passed since the fifth splat, so the jellies must vanish with it and not with
    // the end of its splash.
    EXPECT_THAT(inPlay(visit), IsEmpty());
    const Clip confetti = visit["confity"];
    EXPECT_TRUE(confetti.visible());
    EXPECT_EQ(confetti.index(), visit.movie().childCount() - 1);
    // Two seconds would hold at least two drops at 800 ms each, had the drops gone on.
    visit.child.wait(2s);
    EXPECT_THAT(inPlay(visit), IsEmpty()) << "no drop comes";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

} // namespace
} // namespace zunto
