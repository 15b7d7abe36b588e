/*
 * Plays the dot-to-dot boards by pressing the first dot and moving the finger over the others in
 * order. The dots are the clips btn1, btn2 and so on inside ccontent, reached through dot(). Tests
 * of the ending use joinAll, which leaves only the sounds of the last join to be taken, and then
 * step the clock to either side of the moment when something should happen. The rest check the
 * order of joining, the layout of the boards and leaving early.
 */
#include "games/kit/names.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

Clip dot(const Visit& visit, int number)
{
    return visit["ccontent"].child("btn", number);
}

/// Joins every dot in one stroke, and stops the moment that the last is reached.
void joinAll(Visit& visit)
{
    visit.child.press(dot(visit, 1));
    // The loop ends at the first number without a clip, so the dots must be numbered without a
    // gap.
    for (int k = 2; visit["ccontent"].find("btn", k); ++k) {
        // Emptying the list before each move leaves the caller with just the sounds of the last
        // join.
        visit.takeHeard();
        // The finger jumps straight to the dot, and the short wait after it lets the game take up
        // the join before the next jump.
        visit.stage().move(dot(visit, k).toRoot());
        visit.child.wait(20ms);
    }
}

TEST(DotToDot, OnlyTheNextDotJoinsAndOnlyTheCurrentOneTakesUpTheLine)
{
    Visit visit{"DotToDotAnimals_2"};
    Child& child = visit.child;
    visit.takeHeard();
    child.tap(dot(visit, 2));
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    child.press(dot(visit, 1));
    // Dot 11 is out of turn and must add no sound and no join, though the finger passes over it
    // with the line in hand.
    child.moveOnto(dot(visit, 11));
    child.moveOnto(dot(visit, 2));
    child.release();
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "1_Voxa", "2_Voxa", "SfxWindChime4"));
    EXPECT_TRUE(dot(visit, 3).playing());

    // The line now ends at dot 2, so a press on dot 1 takes up nothing and reaching dot 3 from
    // there stays silent.
    child.press(dot(visit, 1));
    child.moveOnto(dot(visit, 3));
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    child.press(dot(visit, 2));
    child.moveOnto(dot(visit, 3));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "3_Voxa", "SfxWindChime4"));
}

TEST(DotToDot, TheFireTruckIsNamedAtTheLastJoinAndPraisedAsItComesAlive)
{
    Visit visit{"DotToDotFireTruck"};
    joinAll(visit);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("11_Voxa", "SfxWindChime4", "firetruck_Voxa"));
    // With the 20 ms that joinAll waits after its last move, the picture must come between 270 and
    // 370 ms after that move.
    visit.child.wait(250ms);
    EXPECT_FALSE(visit["ccontent/real"].visible());
    visit.child.wait(100ms);
    EXPECT_TRUE(visit["ccontent/real"].visible());
    EXPECT_THAT(visit.takeHeard(), ElementsAre(EndsWith("_Voxa")));
}

TEST(DotToDot, AnAnimalIsNamedAsItComesAliveAndPraisedWithTheConfetti)
{
    Visit visit{"DotToDotAnimals_4"};
    joinAll(visit);
    visit.takeHeard();
    // Here the name must come between 470 and 570 ms after the last move, counting joinAll's own
    // 20 ms.
    visit.child.wait(450ms);
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    visit.child.wait(100ms);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("fox_Voxa"));
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["ccontent/confity"].visible(); }));
    EXPECT_THAT(visit.takeHeard(), ElementsAre(EndsWith("_Voxa"), "BalloonBurst2", "Cheerkids1"));
    EXPECT_TRUE(visit["ccontent/blackScreen"].visible());
}

TEST(DotToDot, NothingSticksOutOfABoardToMakeItTooSmallForTheScreen)
{
    for (const Listing& listing : distinctItems("DotToDot*")) {
        Visit visit{listing, {.size = {1600, 720}}};
        // Just inside two opposite corners a touch must still hit the movie; a board that was
        // shrunk to fit would leave them bare.
        for (const Point corner : {Point{1, 1}, Point{1599, 719}})
            EXPECT_TRUE(visit.movie().contains(visit.stage().targetAt(corner))) << listing.item.name;
    }
}

/// A finger a little off the middle of any dot reaches that dot and nothing else: no other dot, nor the host's
/// buttons in the corners. The dots also stand well apart, and whole on the screen with a little room around.
TEST(DotToDot, EveryDotCanBeTappedOnItsOwn)
{
    for (const Size size : {Size{1024, 768}, Size{1600, 720}}) {
        const double high = size.height;
        for (const Listing& listing : distinctItems("DotToDot*")) {
            Visit visit{listing, {.size = size}};
            visit.child.wait(1500ms); // The skip button shows.
            const std::vector<Clip> dots = numberedChildren(visit["ccontent"], "btn");
            ASSERT_EQ(dots.size(), 11) << listing.item.name;
            for (std::size_t k = 0; k < dots.size(); ++k) {
                const std::string which =
                    fmt::format("{} at {}x{}, dot {}", listing.item.name, size.width, size.height, k + 1);
                const Point at = dots[k].toRoot();
                // On a screen 720 high the finger may be 28.8 off the middle, dots must stand 93.6
                // apart, and a rim of 14.4 around each must stay on the screen.
                for (const Point off : {Point{}, Point{1, 0}, Point{-1, 0}, Point{0, 1}, Point{0, -1}})
                    EXPECT_TRUE(dots[k].contains(visit.stage().targetAt(at + off * 0.04 * high))) << which;
                const Rect disc = dots[k].rootBounds().grown(0.02 * high);
                EXPECT_TRUE(disc.x > 0 && disc.y > 0 && disc.right() < size.width && disc.bottom() < size.height)
                    << which;
                // Looking only at earlier dots compares each pair once.
                for (std::size_t j = 0; j < k; ++j)
                    EXPECT_GE(distance(at, dots[j].toRoot()), 0.13 * high) << which << " and " << j + 1;
            }
        }
    }
}

TEST(DotToDot, LeavingDuringTheFinalAnimationStartsNoCelebration)
{
    Visit visit{"DotToDotAnimals_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["ccontent/real"].visible(); }));
    visit.leave();
    // The wait gives a celebration that was still pending the time to start, so that its absence
    // means something.
    visit.child.wait(10s);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
