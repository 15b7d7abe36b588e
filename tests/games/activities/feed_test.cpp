/*
 * Drags foods onto an animal in three items that differ in how a meal is chosen. While the animal
 * eats it refuses further food, so the tests wait for its resting frame or label before the next
 * drop. A refused food stays visible and a swallowed one is hidden, which is how most checks tell
 * them apart.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "yummyA_feed" feeds one meal at a time, "yummyB_feed" asks for each food, "yummyC_feed" gives each food its own meal.

Clip food(Visit& visit, std::string_view name)
{
    return visit["bg/ccontent/" + std::string{name}];
}

TEST(Feed, TheAnimalRefusesDecoysAndWhatComesWhileItEatsThenTakesItAfter)
{
    Visit visit{"yummyA_feed"};
    const Clip animal = visit["bg/ccontent/_target"];
    visit.takeHeard();
    visit.child.dragOnto(food(visit, "banana_objwrong4"), animal);
    EXPECT_TRUE(food(visit, "banana_objwrong4").visible());
    EXPECT_EQ(food(visit, "banana_objwrong4").frame(), 1);

    visit.child.dragOnto(food(visit, "apple_obj1"), animal);
    EXPECT_FALSE(food(visit, "apple_obj1").visible());
    // Any frame past the first means that the animal is eating. The avocado dropped now is right
    // but comes too early, and is taken once frame 1 is back.
    EXPECT_GT(animal.frame(), 1);
    visit.child.dragOnto(food(visit, "avocado_obj2"), animal);
    EXPECT_TRUE(food(visit, "avocado_obj2").visible());
    // Each food is named when it is taken up, whether or not the animal then accepts it.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("banana", "apple", "avocado"));

    ASSERT_TRUE(visit.device.runUntil([&] { return animal.frame() == 1; }));
    visit.child.dragOnto(food(visit, "avocado_obj2"), animal);
    EXPECT_FALSE(food(visit, "avocado_obj2").visible());
    EXPECT_TRUE(visit.stage().root()["actHome"].visible());
}

TEST(Feed, ARequestIsAnsweredOnlyByItsWholeNumberAndOnlyOnce)
{
    Visit visit{"yummyB_feed"};
    const Clip animal = visit["bg/ccontent/_target"];
    const Clip box = visit["bg/ccontent/box"];
    ASSERT_TRUE(visit.device.runUntil([&] { return box.visible(); }));
    EXPECT_EQ(box.frame(), 1);
    // The box on frame 1 asks for food 1. The name with 12 starts with the same digit, so
    // comparing just the first digit would accept it. The blueberry gets the number of the banana,
    // to try the same request a second time.
    food(visit, "bread_obj2").setName("bread_obj12");
    food(visit, "blueberry_obj3").setName("blueberry_obj1");

    visit.child.dragOnto(food(visit, "bread_obj12"), animal);
    EXPECT_TRUE(food(visit, "bread_obj12").visible());
    visit.child.dragOnto(food(visit, "banana_obj1"), animal);
    EXPECT_FALSE(food(visit, "banana_obj1").visible());
    // The answered request disappears at once. Until the next one shows, even a food with the
    // matching number is refused.
    EXPECT_FALSE(box.visible());
    visit.child.dragOnto(food(visit, "blueberry_obj1"), animal);
    EXPECT_TRUE(food(visit, "blueberry_obj1").visible());

    ASSERT_TRUE(visit.device.runUntil([&] { return box.visible(); }));
    EXPECT_EQ(box.frame(), 2);
}

TEST(Feed, EachFoodHasItsOwnMealAndTheLastRestEndsTheActivity)
{
    Visit visit{"yummyC_feed"};
    const Clip animal = visit["bg/ccontent/_target"];
    // Fed as 3, 1, 2, so the meal has to follow the name of the food and not the order of feeding.
    for (const char* name : {"cheese_obj3", "cake_obj1", "carrot_obj2"}) {
        visit.child.dragOnto(food(visit, name), animal);
        EXPECT_FALSE(food(visit, name).visible()) << name;
        // The jump to the meal shows after one frame; its section bears the name of the food.
        visit.device.runFrames(1);
        EXPECT_EQ(animal.sectionLabel(), name);
        EXPECT_TRUE(visit.stage().root()["actHome"].visible());
        // A meal of its own ends at the label "stop", or back on the first frame.
        ASSERT_TRUE(visit.device.runUntil([&] { return animal.label() == "stop" || animal.frame() == 1; })) << name;
        visit.device.runFrames(1);
    }
    EXPECT_EQ(visit.timesHeard("yummyC"), 1);
    EXPECT_TRUE(visit["bg/ccontent/_targetDone"].visible());
    EXPECT_FALSE(animal.visible());
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    const Duration completed = visit.device.audio.played().back().startedAt;
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    // The end screen comes 2400 ms after the closing word starts, not after it ends.
    EXPECT_EQ(visit.stage().now() - completed, 2400ms);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
