/*
 * Tests the game in which an egg takes three taps to open and lets out a vehicle. Both tests wait
 * for the label stop, since taps do not count while the egg is still coming in. The first follows
 * the egg's cracks and its rattle, the second follows the vehicle and its sounds up to the
 * confetti.
 */
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

TEST(SurpriseVehicles, ThreeTapsOpenTheEggAndTheRattleStopsAtTheThird)
{
    Visit visit{"SurpriseVehicles_1"};
    const Clip egg = visit["egg1"];
    visit.child.tapAt(egg.rootBounds().centre());
    EXPECT_EQ(visit.timesHeard("Crack1"), 0) << "the egg is still coming in";
    ASSERT_TRUE(visit.child.waitUntil([&] { return egg.label() == "stop"; }, 5s));
    // The frame at rest is the base for the cracks: the first tap must leave the egg one frame
    // further and the second two, where it stands still.
    const int waiting = egg.frame();
    visit.device.run(3s);
    EXPECT_GE(visit.timesHeard("Egg Shake"), 2);
    for (int tap = 1; tap <= 2; ++tap) {
        visit.child.tap(egg);
        EXPECT_EQ(visit.timesHeard("Crack1"), tap);
        EXPECT_EQ(egg.frame(), waiting + tap) << "the egg holds on its crack";
        EXPECT_FALSE(egg.playing());
        // Taken after the tap, so a higher count three seconds later can only come from new
        // rattling.
        const int shaken = visit.timesHeard("Egg Shake");
        visit.device.run(3s);
        EXPECT_GT(visit.timesHeard("Egg Shake"), shaken) << "it rattles on at crack " << tap;
    }
    visit.child.tap(egg);
    // Counted right after the third tap and compared at the very end, so a single rattle in
    // between fails the test.
    const int shaken = visit.timesHeard("Egg Shake");
    // Aims at a point rather than at the egg, which is already bursting.
    visit.child.tapAt(egg.rootBounds().centre());
    EXPECT_EQ(visit.timesHeard("Crack1"), 3) << "a tap on the bursting egg does nothing";
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 15s));
    EXPECT_EQ(visit.timesHeard("Egg Shake"), shaken);
}

TEST(SurpriseVehicles, TheTaxiSaysItsNameChimesAndHootsBeforeTheConfetti)
{
    Visit visit{"SurpriseVehicles_2"};
    const Clip egg = visit["egg1"];
    ASSERT_TRUE(visit.child.waitUntil([&] { return egg.label() == "stop"; }, 5s));
    for (int tap = 0; tap < 3; ++tap)
        visit.child.tap(egg);
    const Clip taxi = visit["anim2"];
    ASSERT_TRUE(visit.child.waitUntil([&] { return taxi.visible(); }, 5s));
    EXPECT_TRUE(egg.visible()) << "the taxi comes out while the egg still bursts";
    // Fails if either of the other two vehicles shows.
    EXPECT_FALSE(visit["anim1"].visible() || visit["anim3"].visible());
    EXPECT_LT(distance(taxi.position(), egg.position()), 1.0) << "where the egg is";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }, 10s));
    EXPECT_FALSE(egg.visible());
    // The taxi has left by the time the confetti shows, so its three sounds must all have been
    // heard already.
    EXPECT_FALSE(taxi.visible());
    EXPECT_EQ(visit.timesHeard("taxi_Voxa"), 1);
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
    EXPECT_EQ(visit.timesHeard("CarHorn2"), 1);
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
}

} // namespace
} // namespace zunto
