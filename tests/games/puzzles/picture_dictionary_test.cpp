/*
 * Checks the reader that takes a picture's label apart, and then plays the picture dictionary as a
 * visit. Pictures such as o0 and o1 are dragged onto the silhouette with the same name and
 * "target" added. A miss sends the picture back and turns on a hint, which a hit clears. After a
 * page's last picture a cover shows for a while, and the movie moves on to its next frame.
 */
#include "games/puzzles/picture_label.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(PictureDictionary, ALabelsFieldsAreReadEachOnItsOwn)
{
    struct Case {
        const char *label, *word;
        std::uint32_t colour;
        const char* hides;
    };
    // The word is what follows the last dash, so "PS_a-b-cat" gives "cat". A tint may be
    // hexadecimal or decimal, the fields may come in another order, and a tint without a number
    // reads as 0, like a missing one.
    for (const Case& expected : {Case{"tint_0x20A0ff_visible_egg_PS_-dump truck", "dump truck", 0x20A0FF, "egg"},
                                 {"PS_a-b-cat", "cat", 0, ""},
                                 {"visible_egg_tint_255", "", 255, "egg"},
                                 {"untinted_tint", "", 0, ""},
                                 {"", "", 0, ""}}) {
        const auto read = PictureLabel::read(expected.label);
        EXPECT_EQ(read.word, expected.word);
        EXPECT_EQ(read.silhouette, Colour::rgb(expected.colour)) << expected.label;
        EXPECT_EQ(read.hides, expected.hides);
    }
}

TEST(PictureDictionary, AMissReturnsThePictureAndShowsTheWayUntilItIsPlaced)
{
    Visit visit{"animalPD"};
    Child& child = visit.child;
    child.wait(1s);
    // o0 is placed first, so that o1 is the picture on the stand for the rest of the test.
    child.dragOnto(visit["ccontent/o0"], visit["ccontent/o0target"]);
    child.wait(1s);
    const Clip picture = visit["ccontent/o1"];
    const Clip silhouette = visit["ccontent/o1target"];
    const Rect onItsStand = picture.rootBounds();
    EXPECT_FALSE(visit["ccontent/dragHand"].visible());
    EXPECT_TRUE(picture.overlaps(visit["ccontent/lbs"]));
    EXPECT_TRUE(visit["ccontent/rbs"].atLastFrame());

    visit.takeHeard();
    child.press(picture);
    child.moveTo(visit["ccontent/o0target"].toRoot()); // Only its own silhouette counts.
    child.release();
    child.wait(100ms);
    child.pressAt(picture.toRoot()); // It cannot be caught on its way back.
    child.release();
    child.wait(700ms);
    // A single "pig" shows that the second press did not take the picture up. The way back lasts
    // beyond 100 ms and is over by 800 ms.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("pig", "SfxComputerError24"));
    EXPECT_EQ(picture.rootBounds(), onItsStand);
    EXPECT_TRUE(visit["ccontent/dragHand"].visible());
    // The hint enlarges the silhouette by about 7 percent; the exact 1 after the hit shows that
    // this was undone.
    EXPECT_NEAR(silhouette.scaleX(), 1.07, 0.01);

    child.dragOnto(picture, silhouette);
    child.wait(1s);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("pig", "Right"));
    EXPECT_EQ(silhouette.scaleX(), 1);
    EXPECT_EQ(silhouette.tint().strength, 0);
    EXPECT_FALSE(visit["ccontent/dragHand"].visible());
    EXPECT_FALSE(visit["ccontent/light1"].visible());
}

TEST(PictureDictionary, TheCoverWaitsForTheLastRightSoundAndThenLeadsOn)
{
    Visit visit{"fruitPD"};
    // This page has five pictures. The wait ends as the fifth Right is first heard, when the cover
    // must still be hidden.
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Right") == 5; }));
    EXPECT_FALSE(visit["cover"].visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.heard().back(), "Sfx46");

    // 2600 ms and then 200 ms bracket the change: it comes between 2.6 and 2.8 seconds after the
    // cover shows.
    visit.child.wait(2600ms);
    EXPECT_EQ(visit.movie().frame(), 2);
    visit.child.wait(200ms);
    EXPECT_EQ(visit.movie().frame(), 3);
    EXPECT_FALSE(visit["cover"].visible());
    EXPECT_TRUE(visit["ccontent/dragHand"].visible());
    EXPECT_EQ(visit.timesHeard("Rhyme 7 BG"), 1);
}

} // namespace
} // namespace zunto
