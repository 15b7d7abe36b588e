/*
 * Follows VehiclesPuzzles from the solved puzzle through the naming, the pause, the monster and
 * the confetti to the end, and checks that no feeding takes place. The steps must be watched in
 * that order, since each wait starts from the moment the one before it came true. The second test
 * leaves in the middle of the pause.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(VehiclesPuzzles, TheNamedVehicleBringsItsMonsterWhichWaitsUnfedUnderTheDimmedConfetti)
{
    struct Case {
        const char* item;
        const char* vehicle;
        const char* real;
        const char* monster;
    };
    for (const Case& one : {Case{"VehiclesPuzzles_1", "ship_Voxa", "Vehicles/real1", "Monsters/Monster0"},
                            Case{"VehiclesPuzzles_3", "boat_Voxa", "Vehicles/real3", "Monsters/Monster0"},
                            Case{"VehiclesPuzzles_4", "train_Voxa", "Vehicles/real4", "Monsters/Monster1"}}) {
        Visit visit{one.item};
        // The background music must be the one sound at the start, so an instruction, whatever its
        // name, would break the list.
        EXPECT_THAT(visit.takeHeard(), ElementsAre("vehiclePuzzlesBG")) << "no instruction: " << one.item;
        const Clip real = visit[one.real];
        const Clip monster = visit[one.monster];
        ASSERT_TRUE(visit.playUntil([&] { return real.visible(); })) << one.item;
        visit.child.release();
        EXPECT_THAT(visit.takeHeard(), Contains(one.vehicle)) << one.item;

        // Counted from the vehicle's appearance, the monster must be absent at 450 ms and popping
        // within the next 100 ms, which puts the pause at about half a second.
        visit.child.wait(450ms);
        EXPECT_FALSE(monster.visible()) << one.item;
        ASSERT_TRUE(visit.child.waitUntil([&] { return monster["poppingAnimation"].showing(); }, 100ms)) << one.item;
        // The other monsters of the scene stay hidden.
        EXPECT_THAT(visit.child.showing("Monster?"), SizeIs(1)) << one.item;

        const Clip confity = visit["confity"];
        ASSERT_TRUE(visit.child.waitUntil([&] { return confity.visible(); })) << one.item;
        EXPECT_FALSE(monster["poppingAnimation"].visible()) << "the burst comes as the popping ends: " << one.item;
        EXPECT_TRUE(monster["hungryAnimation"].visible()) << one.item;
        const Clip dimmer = visit["blackScreen"];
        EXPECT_TRUE(dimmer.showing()) << one.item;
        // A higher index lies in front, so the order from the back is monsters, dimmer, confetti.
        EXPECT_GT(dimmer.index(), visit["Monsters"].index()) << "the dimmer covers the monster: " << one.item;
        EXPECT_GT(confity.index(), dimmer.index()) << one.item;

        const Point home = real.position();
        // The monster looks hungry by now, so a drag onto it is the likeliest way to start a meal
        // by mistake.
        visit.child.dragOnto(real, monster["hitArea"]);
        EXPECT_EQ(real.position(), home) << "the vehicle is never fed: " << one.item;
        EXPECT_FALSE(monster["eatingAnimation"].visible()) << one.item;
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); })) << one.item;
        // Asked after the end, so that a late slurp, chew or burp counts too.
        EXPECT_THAT(visit.heard(), AllOf(Not(Contains("Slurp16")), Not(Contains("Chew1")), Not(Contains("Burpnew")),
                                         Not(Contains("Whistle2"))))
            << one.item;
    }
}

TEST(VehiclesPuzzles, LeavingInThePauseBeforeTheMonsterLeavesNothingBehind)
{
    Visit visit{"VehiclesPuzzles_2"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["Vehicles/real2"].visible(); }));
    // The vehicle is in sight and the monster still to come, so a start is pending when the visit
    // is left. That must raise no problem, and leaving doesn't count as finishing.
    visit.leave();
    EXPECT_THAT(visit.problems(), IsEmpty());
    EXPECT_FALSE(visit.finished());
}

} // namespace
} // namespace zunto
