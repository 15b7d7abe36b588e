/*
 * Checks the candies: their drops and colours, the progress bar, the fading blots and the
 * layering. inSight and candyLowest choose what to press, and the tests then follow the splash,
 * the bar and the confetti. The central rule is that finished splashes win the game and not taps,
 * so the tests press two candies in quick succession and look at the state before and after the
 * splashes end.
 */
#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

namespace zunto {
namespace {

using namespace testing;

/// The frames of the bar on which its steps end, the last of them its full one.
constexpr std::array barSteps{7, 13, 19, 25, 31};

/// The candies well in sight, the lowest first.
std::vector<Clip> inSight(Visit& visit)
{
    const double H = visit.stage().root().height();
    std::vector<Clip> candies = inPlay(visit);
    std::erase_if(candies, [&](const Clip& candy) { return candy.y() < 0.2 * H || candy.y() > 0.9 * H; });
    // y grows downwards, so the greatest comes first: the front candy is the next to fall out of
    // sight.
    std::ranges::sort(candies, std::greater{}, &Clip::y);
    return candies;
}

Clip candyLowest(Visit& visit)
{
    const std::vector<Clip> candies = inSight(visit);
    EXPECT_THAT(candies, Not(IsEmpty()));
    // EXPECT records the failure without leaving the function, so an empty list still reaches this
    // line. The background stands in for the candy, as front() on an empty vector is undefined.
    return candies.empty() ? visit["bg"] : candies.front();
}

TEST(splatTheCandies, DropsFromJustAboveTheTopEvery800MsAndEachColourSaysTheColourOfItsBlot)
{
    const struct {
        int number;
        const char* candies;
        const char* voice;
        Colour tint;
    } colours[] = {
        {1, "Ajelly", "Green Wenno", Colour::rgb(0x00FF00)},  {2, "Bjelly", "white_voxa", Colour::rgb(0xFFFFFF)},
        {3, "Cjelly", "Pink Wenno", Colour::rgb(0xFF00C4)},   {4, "Djelly", "Blue Wenno", Colour::rgb(0x0000FF)},
        {5, "Ejelly", "Yellow Wenno", Colour::rgb(0xFFEE00)}, {6, "Fjelly", "Red Wenno", Colour::rgb(0xFF0000)},
    };
    for (const auto& colour : colours) {
        Visit visit{"splatTheCandies_" + std::to_string(colour.number)};
        const double H = visit.stage().root().height();
        ASSERT_THAT(inPlay(visit), SizeIs(1)) << colour.number;
        const Clip first = inPlay(visit).front();
        EXPECT_THAT(first.name(), StartsWith(colour.candies));
        EXPECT_DOUBLE_EQ(first.y(), -15);
        visit.device.runFrames(1);
        EXPECT_DOUBLE_EQ(first.y(), -15 + H / 40);
        // One frame and 850 ms go past the first interval of 800 ms but not the second at 1600 ms,
        // so exactly two candies are out.
        visit.child.wait(850ms);
        EXPECT_THAT(inPlay(visit), SizeIs(2));

        visit.child.wait(1s);
        visit.takeHeard();
        visit.child.press(candyLowest(visit));
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Splat1", colour.voice)) << colour.number;
        EXPECT_EQ(visit["anima1"].colour(), colour.tint) << colour.number;
        // The finger has not moved since the press, so the pointer still marks the spot where the
        // blot belongs.
        EXPECT_EQ(visit["anima1"].position(), visit.stage().pointer());
    }
}

/// A splash that starts while the bar moves adds no step, and the count is of finished splashes, not of taps.
TEST(splatTheCandies, TheBarStepsForASplashThatFindsItStillAndTheFifthFinishedSplashWinsOnce)
{
    Visit visit{"splatTheCandies_4"};
    const Clip bar = visit["bar"];
    // Two candies must be ready together, so that the second splash starts while the bar still
    // moves for the first.
    ASSERT_TRUE(visit.child.waitUntil([&] { return inSight(visit).size() >= 2; }));
    const std::vector<Clip> first = inSight(visit);
    visit.child.press(first[0]);
    visit.child.press(first[1]); // Each press lifts the finger first.
    visit.child.release();
    visit.child.wait(1500ms);
    EXPECT_EQ(bar.frame(), barSteps[0]) << "two splashes, one step";
    EXPECT_FALSE(bar.playing());

    // Two splashes are over, and these taps bring the third and the fourth.
    for (int taps = 2; taps < 4; ++taps) {
        ASSERT_TRUE(visit.child.waitUntil([&] { return !inSight(visit).empty(); }));
        visit.child.press(inSight(visit).front());
        visit.child.release();
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return inSight(visit).size() >= 2; }));
    const std::vector<Clip> last = inSight(visit);
    visit.child.press(last[0]);
    visit.child.press(last[1]); // A sixth, while the fifth splash still plays.
    visit.child.release();
    EXPECT_EQ(visit.timesHeard("Splat1"), 6);
    EXPECT_FALSE(visit["confity"].visible()) << "the fifth splash has not finished";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }, 2s));
    // The two pairs give one step each and the two single taps at most one each. That makes four
    // steps, or frame 25 at the furthest, so the last stretch to 31 comes from winning.
    EXPECT_EQ(bar.frame(), barSteps.back()) << "full";
    EXPECT_THAT(inPlay(visit), IsEmpty());
    EXPECT_EQ(visit["confity"].index(), visit.movie().childCount() - 1);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    // The sixth splash ends after the game is won, and must not celebrate a second time.
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 1);
}

TEST(splatTheCandies, AFinishedSplashLeavesItsBlotAtHalfAndEarlierOnesVanish)
{
    Visit visit{"splatTheCandies_6"};
    visit.child.wait(1800ms);
    visit.child.tap(candyLowest(visit));
    visit.child.wait(1s);
    EXPECT_DOUBLE_EQ(visit["anima1"].alpha(), 0.5);
    visit.child.tap(candyLowest(visit));
    EXPECT_DOUBLE_EQ(visit["anima2"].alpha(), 1);
    visit.child.wait(1s);
    EXPECT_DOUBLE_EQ(visit["anima2"].alpha(), 0.5);
    // The end of the second splash takes the first blot from a half to nothing. An alpha below
    // zero counts as gone too.
    EXPECT_LE(visit["anima1"].alpha(), 0);
}

TEST(splatTheCandies, TheBarLiesAboveTheCandiesWhichLieAboveTheBlots)
{
    Visit visit{"splatTheCandies_1"};
    visit.child.wait(1800ms);
    visit.child.tap(candyLowest(visit));
    visit.device.runFrames(2);
    const Clip bar = visit["bar"];
    // A higher index lies further in front, so the last index means that nothing covers the bar.
    EXPECT_EQ(bar.index(), visit.movie().childCount() - 1);
    for (const Clip& candy : inPlay(visit))
        EXPECT_GT(candy.index(), visit["anima1"].index());
}

} // namespace
} // namespace zunto
