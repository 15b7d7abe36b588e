/*
 * Tests the games in which a tap cracks an egg and lets out a letter or an animal. The tests tap
 * all eggs but one, check that the celebration holds off, then tap the last and wait for the
 * finish. Sound counts show that each egg opens once and that the shaking stops when no egg is
 * whole.
 */
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

// The eggs come in number order, so eggs[0] is egg1.
std::vector<Clip> eggsOf(const Visit& visit, int count)
{
    std::vector<Clip> eggs;
    for (int k = 1; k <= count; ++k)
        eggs.push_back(visit["AllObject/egg" + std::to_string(k)]);
    return eggs;
}

TEST(SurpriseEggs, EveryEggShowsAndSpeaksTheLetterOnceAndAnOpeningEggTakesNoTap)
{
    for (const auto& [item, number, voice] : std::vector<std::tuple<std::string, int, std::string>>{
             {"tapOnEgg_1", 1, "A_Voxa"}, {"tapOnEgg_26", 26, "Z_Voxa"}}) {
        Visit visit{item};
        const std::vector<Clip> eggs = eggsOf(visit, 4);
        visit.child.tap(eggs[0]);
        visit.child.tap(eggs[0]);
        EXPECT_EQ(visit.timesHeard("Crack1"), 1) << item << ": the opening egg takes no second tap";
        // Leaves the last egg whole: of four, eggs[1] and eggs[2] are tapped here.
        for (std::size_t k = 1; k + 1 < eggs.size(); ++k)
            visit.child.tap(eggs[k]);
        // Long enough for a celebration that came too early to show itself.
        visit.device.run(4s);
        EXPECT_FALSE(visit["confity"].visible()) << item << ": an egg is still whole";
        visit.child.tap(eggs.back());
        visit.device.run(200ms);
        // The letter clip has one frame for each letter, so the frame must equal the item's
        // number: 1 for A and 26 for Z.
        for (const Clip& egg : eggs)
            EXPECT_EQ(egg["egg"]["letter"].frame(), number) << item;
        EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 15s)) << item;
        // One voice for each egg; the second tap on the first egg must not add a fifth.
        EXPECT_EQ(visit.timesHeard(voice), 4) << item;
        EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1) << item;
        EXPECT_FALSE(visit["AllObject/char"].visible()) << item;
    }
}

TEST(SurpriseEggs, TheArrowShowsFromTheStartUntilAnyEggIsTapped)
{
    for (const char* item : {"tapOnEgg_2", "SurpriseEggAnimals_1"}) {
        Visit visit{item};
        const Clip arrow = visit["AllObject/tapArrow"];
        visit.device.run(1s);
        EXPECT_TRUE(arrow.visible()) << item;
        visit.child.tap(visit["AllObject/egg2"]);
        EXPECT_FALSE(arrow.visible()) << item;
        EXPECT_EQ(visit.timesHeard("Crack1"), 1) << item;
    }
}

TEST(SurpriseEggs, TheEggsShakeUntilBothAreTappedAndEachLetsOutTheAnimalOnce)
{
    Visit visit{"SurpriseEggAnimals_4"};
    // The animal is chosen by the label of the clip two levels above the egg.
    EXPECT_EQ(visit["AllObject/egg1"].parent().parent().label(), "dog");
    visit.device.run(4100ms);
    EXPECT_EQ(visit.timesHeard("Egg Shake"), 3);
    visit.child.tap(visit["AllObject/egg1"]);
    visit.device.run(4s);
    // Three shakes before the tap and two more in the four seconds after it: opening one egg does
    // not stop the shaking.
    EXPECT_EQ(visit.timesHeard("Egg Shake"), 5) << "one egg is still whole";
    EXPECT_EQ(visit.timesHeard("dog"), 1);
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
    visit.child.tap(visit["AllObject/egg2"]);
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 15s));
    // Still five after the second egg, so the shaking ended with that tap.
    EXPECT_EQ(visit.timesHeard("Egg Shake"), 5);
    EXPECT_EQ(visit.timesHeard("dog"), 2);
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 2);
}

} // namespace
} // namespace zunto
