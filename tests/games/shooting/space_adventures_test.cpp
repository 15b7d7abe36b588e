#include "games/kit/names.h"
#include "games/shooting/contract.h"
#include "tests/games/shooting/art_over.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zunto {
namespace {

using namespace testing;
using namespace shooting::adventures;

/// On which H / 15 and H / 12 are whole pixels.
constexpr Size screen{1280, 720};
constexpr double W = screen.width;
constexpr double H = screen.height;

/// The rocket's lane, from 0 at the top; -1 between lanes.
int laneOf(const Visit& visit)
{
    const double lane = (visit["rocket"].y() - H / 4) / (H / 6);
    return std::abs(lane - std::round(lane)) < 0.001 ? int(std::round(lane)) : -1;
}

/// A press, a move and a release, with time for the rocket to settle.
void gesture(Visit& visit, Point from, Point to)
{
    visit.child.follow({from, to});
    visit.child.wait(300ms);
}

void swipe(Visit& visit, double travel)
{
    gesture(visit, {0.6 * W, 0.5 * H}, {0.6 * W, 0.5 * H - travel});
}

/// Through the two swipes that the hand asks for.
void passTutorial(Visit& visit)
{
    swipe(visit, H / 5);
    swipe(visit, -H / 5);
}

std::vector<Clip> inPlay(const Visit& visit, const char* kind)
{
    std::vector<Clip> found = numberedChildren(visit.movie(), kind);
    std::erase_if(found, [](const Clip& entry) { return !entry.visible(); });
    return found;
}

/// Puts something of that kind in flight onto the rocket, where the next frame's test meets it.
void ontoTheRocket(Visit& visit, const char* kind)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return !inPlay(visit, kind).empty(); }, 10s));
    inPlay(visit, kind).front().moveTo(visit["rocket"].position() + Point{0.02 * H, 0});
}

TEST(SpaceAdventures, TheTutorialTakesOnlyASwipeUpAndThenOnlyASwipeDown)
{
    Visit visit{key, {.size = screen}};
    visit.child.pause = 0ms;
    EXPECT_EQ(laneOf(visit), 2);
    EXPECT_TRUE(visit["tapHand"].visible());
    gesture(visit, {0.6 * W, 0.3 * H}, {0.6 * W, 0.3 * H}); // A tap high above the rocket.
    swipe(visit, -H / 5);
    EXPECT_EQ(laneOf(visit), 2);
    // The swipe begins on the hand, which lets it through to the sky.
    const Point onTheHand = visit["tapHand"].rootBounds().centre();
    gesture(visit, onTheHand, onTheHand - Point{0, H / 5});
    EXPECT_EQ(laneOf(visit), 1);
    swipe(visit, H / 5);
    gesture(visit, {0.6 * W, 0.9 * H}, {0.6 * W, 0.9 * H});
    EXPECT_EQ(laneOf(visit), 1);
    EXPECT_EQ(visit.timesHeard("Collect the word"), 0);
    swipe(visit, -H / 5);
    EXPECT_EQ(laneOf(visit), 2);
    EXPECT_FALSE(visit["tapHand"].visible());
    EXPECT_EQ(visit.timesHeard("Collect the word"), 1);
    EXPECT_EQ(visit["scoretxt"].field("txt").text(), "Score : 0");
}

/// A swipe goes by its travel up or down alone; anything shorter is a tap, which goes by where it was pressed.
TEST(SpaceAdventures, SwipesAndTapsMoveTheRocketOneLane)
{
    Visit visit{key, {.size = screen}};
    visit.child.pause = 0ms;
    passTutorial(visit);
    struct Case {
        const char* what;
        Point from;
        Point to;
        int lane;
    };
    for (const auto& [what, from, to, lane] : std::vector<Case>{
             {"a swipe of just the least travel", {0.6 * W, 0.7 * H}, {0.6 * W, 0.7 * H - H / 15}, 1},
             {"a sideways swipe, pressed below", {0.3 * W, 0.9 * H}, {0.9 * W, 0.9 * H}, 2},
             {"a short swipe down, pressed above", {0.6 * W, 0.1 * H}, {0.6 * W, 0.1 * H + H / 15 - 2}, 1},
             {"a tap that is pressed just within reach of the rocket",
              {0.6 * W, 5 * H / 12 - H / 12},
              {0.6 * W, 5 * H / 12 - H / 12},
              1},
             {"a swipe down", {0.6 * W, 0.2 * H}, {0.6 * W, 0.6 * H}, 2},
             {"a swipe down", {0.6 * W, 0.2 * H}, {0.6 * W, 0.6 * H}, 3},
             {"a swipe down in the lowest lane", {0.6 * W, 0.2 * H}, {0.6 * W, 0.6 * H}, 3},
         }) {
        gesture(visit, from, to);
        EXPECT_EQ(laneOf(visit), lane) << what;
    }
    // A gesture while the rocket is between lanes is lost.
    visit.child.speed = 100;
    visit.child.follow({{0.6 * W, 0.6 * H}, {0.6 * W, 0.2 * H}});
    visit.child.wait(50ms);
    visit.child.follow({{0.6 * W, 0.6 * H}, {0.6 * W, 0.2 * H}});
    visit.child.wait(300ms);
    EXPECT_EQ(laneOf(visit), 2);
}

/// A release over the host's buttons still ends the gesture.
TEST(SpaceAdventures, ASwipeThatEndsOverTheSkipButtonSteers)
{
    Visit visit{key, {.size = screen}};
    visit.child.pause = 0ms;
    passTutorial(visit);
    const Point skip = visit.stage().root()["actSkip"].rootBounds().centre();
    gesture(visit, {skip.x, 0.4 * H}, skip);
    EXPECT_EQ(laneOf(visit), 3);
    EXPECT_FALSE(visit.over());
}

TEST(SpaceAdventures, AStarSpeaksItsWordAndAStoneBlindsTheRocketForAWhile)
{
    Visit visit{key, {.size = screen}};
    visit.child.pause = 0ms;
    passTutorial(visit);
    visit.takeHeard();
    ontoTheRocket(visit, star);
    const Clip caught = inPlay(visit, star).front();
    const std::string word = visit.child.read(caught);
    visit.child.wait(50ms);
    EXPECT_THAT(visit.takeHeard(), IsSupersetOf({word, std::string{chime}}));
    EXPECT_FALSE(caught.visible());
    EXPECT_TRUE(visit["blast"].visible());

    ASSERT_TRUE(visit.child.waitUntil([&] { return !inPlay(visit, star).empty() && !inPlay(visit, stone).empty(); }));
    const Clip next = inPlay(visit, star).front();
    ontoTheRocket(visit, stone);
    visit.child.wait(50ms);
    EXPECT_THAT(visit.takeHeard(), Contains(explosion));
    EXPECT_EQ(visit["rocket"].frame(), hit);
    EXPECT_TRUE(visit["wrong"].visible());
    const Point onTheRocket = visit["rocket"].position() + Point{0.02 * H, 0};
    next.moveTo(onTheRocket);
    visit.child.wait(50ms);
    EXPECT_THAT(visit.takeHeard(), Not(Contains(chime))) << "met during the flash";
    visit.child.wait(500ms);
    EXPECT_EQ(visit["rocket"].frame(), sooty);
    EXPECT_FALSE(visit["wrong"].visible());
    next.moveTo(onTheRocket);
    visit.child.wait(50ms);
    EXPECT_THAT(visit.takeHeard(), Contains(chime));
}

/// The burst of a star and the flash of a stone lie over the sky, and a swipe that begins on them steers all the same.
TEST(SpaceAdventures, ASwipeOverTheBurstOrTheFlashSteers)
{
    Visit visit{key, {.size = screen}};
    visit.child.pause = 0ms;
    passTutorial(visit);
    for (const auto& [kind, cover] : {std::pair{star, shooting::blast}, {stone, shooting::wrong}}) {
        ontoTheRocket(visit, kind);
        visit.child.wait(50ms);
        const Clip over = visit[cover];
        ASSERT_TRUE(over.visible()) << cover;
        const std::optional<Point> onArt = onTheArtOfBoth(over, over);
        ASSERT_TRUE(onArt) << cover;
        const int lane = laneOf(visit);
        const double up = lane > 0 ? H / 5 : -H / 5;
        gesture(visit, *onArt, *onArt - Point{0, up});
        EXPECT_EQ(laneOf(visit), lane > 0 ? lane - 1 : lane + 1) << cover;
    }
}

TEST(SpaceAdventures, TheFifthStarBringsThePraiseAndTheEndComesFiftyFramesLater)
{
    Visit visit{key, {.size = screen}};
    ASSERT_TRUE(visit.playUntil([&] { return visit["victoryAnimation"].visible(); }));
    EXPECT_EQ(visit.timesHeard(chime), 5);
    const std::string praise = visit.child.read(visit["victoryAnimation"]);
    EXPECT_THAT(vict_arr, Contains(praise));
    EXPECT_EQ(visit.timesHeard(praise), 1);
    const Duration shown = visit.elapsed();
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 5s));
    EXPECT_NEAR(std::chrono::duration<double>(visit.elapsed() - shown).count(), 49.0 / 24, 0.1);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
