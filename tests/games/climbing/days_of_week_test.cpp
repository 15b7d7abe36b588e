#include "games/kit/words/weekdays.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::ptrdiff_t dayOf(Visit& visit, const Clip& tile)
{
    return std::ranges::find(weekDays, visit.child.read(tile)) - weekDays.begin();
}

/// A platform's tiles from left to right.
std::vector<Clip> tilesOf(Visit& visit, const char* level)
{
    std::vector<Clip> tiles;
    for (const char* name : {"o1", "o2", "o3"})
        tiles.push_back(visit[std::string{level} + "/" + name]);
    std::ranges::sort(tiles, {}, [](const Clip& tile) { return tile.toRoot().x; });
    return tiles;
}

bool inOrder(Visit& visit, const std::vector<Clip>& tiles)
{
    return dayOf(visit, tiles[0]) < dayOf(visit, tiles[1]) && dayOf(visit, tiles[1]) < dayOf(visit, tiles[2]);
}

/// Swaps two tiles until the days read in order, or muddles them if they do.
void arrange(Visit& visit, const char* level, bool ordered)
{
    for (int swaps = 0; swaps < 3 && inOrder(visit, tilesOf(visit, level)) != ordered; ++swaps) {
        const std::vector<Clip> tiles = tilesOf(visit, level);
        if (!ordered) {
            visit.child.dragOnto(tiles[0], tiles[1]);
            continue;
        }
        std::vector<Clip> wanted = tiles;
        std::ranges::sort(wanted, {}, [&](const Clip& tile) { return dayOf(visit, tile); });
        const auto wrong = std::ranges::mismatch(tiles, wanted);
        visit.child.dragOnto(*wrong.in2, *wrong.in1);
    }
}

TEST(DaysOfWeekGame, ThreeOrderingsOfThreeDaysInARowFromMondayToFriday)
{
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Visit visit{"DaysOfWeekGame", {.seed = seed}};
        ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
        std::vector<std::string> days = visit.heard();
        std::erase_if(days, [](const std::string& sound) { return !sound.ends_with("day_Voxa"); });
        ASSERT_EQ(days.size(), 9u) << "three orderings, and no fourth";
        for (std::size_t first = 0; first < days.size(); first += 3) {
            const auto at = std::ranges::find(weekDaysSndArr, days[first]) - weekDaysSndArr.begin();
            EXPECT_LE(at, 4) << days[first];
            EXPECT_EQ(days[first + 1], weekDaysSndArr[std::size_t(at + 1)]);
            EXPECT_EQ(days[first + 2], weekDaysSndArr[std::size_t(at + 2)]);
        }
        EXPECT_EQ(visit.timesHeard("Boing1"), 6);
        EXPECT_TRUE(visit["blackScreen"].visible());
    }
}

/// The last ride leaves him high in the corner, under the back button: he comes down to where he began, and stands
/// there for the confetti.
TEST(DaysOfWeekGame, AfterTheLastOrderingHeComesDownToWhereHeBegan)
{
    Visit visit{"DaysOfWeekGame"};
    const Point start = visit["player"].position();
    ASSERT_TRUE(visit.playUntil([&] { return visit["blackScreen"].visible(); }));
    EXPECT_LT(distance(visit["player"].position(), start), 0.5);
    EXPECT_EQ(visit["player"].frame(), 1);
    EXPECT_TRUE(visit["confity"].visible());
}

/// The platform that he rode off last stops with a tile still at the left edge; it goes on out of sight as he comes
/// down, so that no empty tile lingers over the celebration, on a squarish screen or a wide one.
TEST(DaysOfWeekGame, NoPlatformIsLeftInSightOverTheCelebration)
{
    for (const Size size : {Size{1024, 768}, Size{1600, 720}}) {
        Visit visit{"DaysOfWeekGame", {.size = size}};
        ASSERT_TRUE(visit.playUntil([&] { return visit["confity"].visible(); })) << size.width;
        visit.device.run(2s);
        for (const char* level : {"level1", "level2"}) {
            const Clip platform = visit[level];
            EXPECT_TRUE(!platform.visible() || platform.rootBounds().right() <= 0 ||
                        platform.rootBounds().x >= size.width)
                << level << " at " << size.width;
        }
    }
}

/// Strips that merely touch leave a faint line where they meet, as does an edge that lies within a pixel, and a strip
/// whose art runs past its edge is laid too far from the next: each is as wide as the others, and laid a little over
/// and above the one before with its edge on a whole pixel, also once the first has gone round to the end.
TEST(DaysOfWeekGame, TheScenerysStripsAreAlikeAndOverlapWhereverTheScrollHasTakenThem)
{
    Visit visit{"DaysOfWeekGame"};
    const auto lapsWithoutAGap = [&] {
        std::vector<std::pair<Rect, int>> strips;
        for (const char* name : {"bg1", "bg2", "bg3"})
            strips.emplace_back(visit[name].rootBounds(), visit[name].index());
        std::ranges::sort(strips, {}, [](const auto& strip) { return strip.first.x; });
        for (std::size_t k = 1; k < strips.size(); ++k) {
            const auto& [box, index] = strips[k];
            EXPECT_NEAR(box.width, strips[0].first.width, 1);
            EXPECT_NEAR(box.x, std::round(box.x), 1e-6) << "on a whole pixel";
            if (box.x > strips[k - 1].first.right() - 1 || index < strips[k - 1].second)
                return false;
        }
        return strips.front().first.x <= 0;
    };
    EXPECT_TRUE(lapsWithoutAGap());
    const double start = visit["bg1"].x();
    ASSERT_TRUE(visit.playUntil([&] { return visit["bg1"].x() > start; })) << "the first strip goes round";
    EXPECT_TRUE(lapsWithoutAGap());
}

TEST(DaysOfWeekGame, AWrongOrderGivesNoSignAndATileDroppedOnNothingGoesBack)
{
    Visit visit{"DaysOfWeekGame"};
    arrange(visit, "level1", false);
    visit.takeHeard();
    const std::vector<Clip> before = tilesOf(visit, "level1");
    const Point home = before[1].position();
    visit.child.dragTo(before[1], before[1].rootBounds().centre() + Point{0, 200});
    EXPECT_EQ(before[1].position(), home);
    visit.child.dragOnto(before[0], before[2]);
    EXPECT_EQ(tilesOf(visit, "level1"), (std::vector{before[2], before[1], before[0]}));
    if (!inOrder(visit, tilesOf(visit, "level1"))) {
        visit.device.run(3s);
        EXPECT_THAT(visit.takeHeard(), IsEmpty());
        EXPECT_EQ(visit["player"].frame(), 1);
    }

    // Once in order, the first release hops, even one that moves nothing.
    arrange(visit, "level1", true);
    const std::vector<Clip> tiles = tilesOf(visit, "level1");
    visit.child.dragTo(tiles[0], tiles[0].rootBounds().centre());
    visit.device.run(100ms);
    EXPECT_EQ(visit["player"].frame(), 3);
    const std::string_view firstDay = weekDaysSndArr[std::size_t(dayOf(visit, tiles[0]))];
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard(firstDay) == 1; }));
    EXPECT_LT(distance(visit["player"].position(), tiles[0].toRoot()), 10);
    EXPECT_THAT(visit.takeHeard(), ElementsAre(firstDay, "Boing1"));
}

/// Tiles that come in order while their platform still slides in wait for it to stop, and are landed on.
TEST(DaysOfWeekGame, AnOrderMadeWhileThePlatformComesInIsHoppedOnceItHasStopped)
{
    Visit visit{"DaysOfWeekGame"};
    arrange(visit, "level1", true);
    visit.child.dragTo(tilesOf(visit, "level1")[0], tilesOf(visit, "level1")[0].rootBounds().centre());
    const Clip level2 = visit["level2"];
    ASSERT_TRUE(
        visit.child.waitUntil([&] { return level2.x() < 1.15 * 1024 && !visit.child.read(level2["o1"]).empty(); }));
    arrange(visit, "level2", true);
    visit.child.dragTo(tilesOf(visit, "level2")[0], tilesOf(visit, "level2")[0].rootBounds().centre());
    ASSERT_GT(level2.x(), 0.6 * 1024 + 1) << "still coming in";
    EXPECT_EQ(visit["player"].frame(), 1);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["player"].frame() == 3; }));
    EXPECT_NEAR(level2.x(), 0.6 * 1024, 0.01);
    const Clip first = tilesOf(visit, "level2")[0];
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard("*day_Voxa") == 4; }));
    EXPECT_LT(distance(visit["player"].position(), first.toRoot()), 0.5);
}

/// The third ordering's platform comes in past the second, which is still in sight at the left, and must not pass
/// behind its empty tiles.
TEST(DaysOfWeekGame, APlatformComingInPassesInFrontOfTheOneThatLeftAndBehindTheCharacter)
{
    Visit visit{"DaysOfWeekGame"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("*day_Voxa") == 6; }));
    const Clip level1 = visit["level1"];
    ASSERT_TRUE(visit.child.waitUntil([&] { return level1.x() < 1.2 * 1024 - 1 && level1.x() > 0.6 * 1024 + 1; }));
    EXPECT_GT(level1.index(), visit["level2"].index());
    EXPECT_GT(visit["player"].index(), level1.index());
}

/// The day voices and the jump end with the game, and no end event follows.
TEST(DaysOfWeekGame, LeavingDuringTheHopsSilencesThemAndEndsNothingLater)
{
    Visit visit{"DaysOfWeekGame"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.sounding("Boing1"); }));
    visit.leave();
    EXPECT_FALSE(visit.sounding("Boing1"));
    EXPECT_FALSE(visit.sounding("*day_Voxa"));
    visit.device.run(10s);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
