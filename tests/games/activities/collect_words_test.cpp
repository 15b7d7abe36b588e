/*
 * Covers two kinds of word activity: one basket that collects all the right pictures, and a row of
 * slots that take one picture each. Names carry the roles: "_obj" marks a right picture and
 * "_objwrong" a decoy. The tests drag both kinds, then compare visibility, frames and sounds; the
 * word of the item itself is heard once, with the last right picture.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "lWords_basket" counts with stars and reveals a full basket; "mWords_basket" does neither.

TEST(CollectAll, DecoysAndMissesGoBackStillLiftedAndEachPictureSaysItsOwnWord)
{
    Visit visit{"lWords_basket"};
    const Clip decoy = visit["bg/car_objwrong2"];
    const Point home = decoy.position();
    visit.takeHeard();
    visit.child.dragOnto(decoy, visit["bg/container"]);
    EXPECT_TRUE(decoy.visible());
    EXPECT_EQ(decoy.position(), home);
    // Frame 2 is the lifted look. A picture that went back keeps it here, whereas one sent back
    // from the slots below shows frame 1.
    EXPECT_EQ(decoy.frame(), 2);

    const Clip lion = visit["bg/lion_obj1"];
    visit.child.dragTo(lion, {120, 700});
    EXPECT_TRUE(lion.visible());
    EXPECT_EQ(lion.frame(), 2);
    EXPECT_FALSE(visit["bg/container/lion_obj1Copy"].visible());
    // The words come from taking the pictures up, so a decoy and a miss are named as well.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("car", "lion"));
    // No star is lit on frame 1; a miss must leave the count alone.
    EXPECT_EQ(visit["bg/container/CollectPlay"].frame(), 1);
}

TEST(CollectAll, EachTakenPictureShowsItsCopyAndLightsAStarThenTheBasketIsRevealed)
{
    Visit visit{"lWords_basket"};
    visit.child.pause = 0ms;
    // The frame of the stars is one more than the pictures taken: 2 after the lion, 3 after the
    // lemon.
    for (const auto& [name, stars] : {std::pair{"lion_obj1", 2}, {"lemon_obj3", 3}}) {
        visit.child.dragOnto(visit["bg/" + std::string{name}], visit["bg/container"]);
        EXPECT_FALSE(visit["bg/" + std::string{name}].visible());
        EXPECT_TRUE(visit["bg/container/" + std::string{name} + "Copy"].visible());
        // The stars are read a second after the drop, not at once.
        visit.child.wait(1s);
        EXPECT_EQ(visit["bg/container/CollectPlay"].frame(), stars) << name;
    }
    EXPECT_FALSE(visit["bg/container/leaf_obj5Copy"].visible());
    EXPECT_FALSE(visit["bg/real"].visible());
    visit.child.dragOnto(visit["bg/leaf_obj5"], visit["bg/container"]);
    // The third picture completes the basket: the revealed one takes the place of both the basket
    // and the rest.
    EXPECT_TRUE(visit["bg/real"].visible());
    EXPECT_FALSE(visit["bg/container"].visible());
    EXPECT_FALSE(visit["bg/other"].visible());
    EXPECT_EQ(visit.timesHeard("lWords"), 1);
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
}

TEST(CollectAll, AQuickWinLeavesTheLateTuneUnplayed)
{
    Visit visit{"mWords_basket"};
    for (const char* name : {"bg/monkey_obj1", "bg/moon_obj3", "bg/mango_obj5"}) {
        const Clip picture = visit[name];
        visit.device.drag(picture.rootBounds().centre(), visit["bg/container"].rootBounds().centre(), 2);
        EXPECT_FALSE(picture.visible()) << name;
    }
    // The case depends on winning within the first 1500 ms. If the drags took longer, the tune
    // might have begun before the win and the last check would mean nothing.
    ASSERT_LT(visit.elapsed(), 1500ms);
    EXPECT_EQ(visit.timesHeard("mWords"), 1);
    visit.device.runUntil([&] { return visit.finished(); });
    EXPECT_EQ(visit.timesHeard("Rhyme*"), 0);
}

TEST(OneToOne, APictureFillsTheLowestEmptySlotThatItTouchesAndDecoysFillNone)
{
    Visit visit{"nWords_frames"};
    // The point halfway between two slots: centres at x 100 and 300 give 200. A picture dropped
    // there touches both, so the activity has to choose.
    const auto between = [&](int first, int second) {
        return (visit["ccontent/container_" + std::to_string(first)].rootBounds().centre() +
                visit["ccontent/container_" + std::to_string(second)].rootBounds().centre()) /
               2;
    };
    const Clip decoy = visit["ccontent/cat_objwrong2"];
    visit.child.dragOnto(decoy, visit["ccontent/container_1"]);
    EXPECT_TRUE(decoy.visible());
    EXPECT_EQ(visit["ccontent/container_1"].frame(), 1);

    // Slots 2 and 3 are both empty, and the lower number wins: only the second frame becomes 2.
    visit.child.dragTo(visit["ccontent/nut_obj3"], between(2, 3));
    EXPECT_FALSE(visit["ccontent/nut_obj3"].visible());
    EXPECT_THAT(std::vector({visit["ccontent/container_1"].frame(), visit["ccontent/container_2"].frame(),
                             visit["ccontent/container_3"].frame()}),
                ElementsAre(1, 2, 1));

    // Slot 2 is full by now, and a picture that touches no other slot goes back.
    visit.child.dragOnto(visit["ccontent/nest_obj1"], visit["ccontent/container_2"]);
    EXPECT_TRUE(visit["ccontent/nest_obj1"].visible());
    EXPECT_EQ(visit["ccontent/nest_obj1"].frame(), 1);
    EXPECT_EQ(visit.timesHeard("nWords"), 0);

    // Again two slots are touched, but 2 is full, so the picture fills 1. Slot 3 is then the last
    // one, and filling it speaks the word.
    visit.child.dragTo(visit["ccontent/nest_obj1"], between(1, 2));
    visit.child.dragOnto(visit["ccontent/nose_obj5"], visit["ccontent/container_3"]);
    EXPECT_EQ(visit.timesHeard("nWords"), 1);
    EXPECT_THAT(visit.device.audio.playing(), ElementsAre("nWords"));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
