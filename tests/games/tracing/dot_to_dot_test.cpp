#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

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
    for (int k = 2; visit["ccontent"].find("btn", k); ++k) {
        visit.takeHeard();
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
    child.moveOnto(dot(visit, 11));
    child.moveOnto(dot(visit, 2));
    child.release();
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "1_Voxa", "2_Voxa", "SfxWindChime4"));
    EXPECT_TRUE(dot(visit, 3).playing());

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
        for (const Point corner : {Point{1, 1}, Point{1599, 719}})
            EXPECT_TRUE(visit.movie().contains(visit.stage().targetAt(corner))) << listing.item.name;
    }
}

TEST(DotToDot, LeavingDuringTheFinalAnimationStartsNoCelebration)
{
    Visit visit{"DotToDotAnimals_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["ccontent/real"].visible(); }));
    visit.leave();
    visit.child.wait(10s);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
