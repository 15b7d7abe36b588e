/*
 * Plays two collect items through a simulated child, who drags pictures into baskets, and checks
 * positions, frames and the sounds heard. A basket rests on frame 1 and steps on with a picture it
 * takes. The tests call takeHeard() first to drop the sounds of the opening, so that the lists
 * they compare hold just what the gesture caused.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Collect, APictureGoesOnlyIntoItsOwnBasketAndAMissIsSilent)
{
    Visit visit{"ball_collect"};
    const Clip picture = visit["ccontent/container1t2"];
    const Point home = picture.position();
    visit.takeHeard();

    visit.child.press(picture);
    EXPECT_EQ(picture.frame(), 2);
    EXPECT_FALSE(visit["ccontent/feedArrow"].visible());
    // Carried over the wrong basket but not yet released, so the sound of holding can be watched
    // on its own.
    visit.child.carry(picture, visit["ccontent/container2"].rootBounds().centre() + Point{40, 0});
    visit.child.wait(5s);
    // Still sounding after 5 s although it is listed once below: it lasts as long as the hold and
    // ends with the release.
    EXPECT_TRUE(visit.sounding("holding ball"));
    visit.child.release();
    EXPECT_FALSE(visit.sounding("holding ball"));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("holding ball"));
    EXPECT_EQ(picture.position(), home);
    EXPECT_EQ(visit["ccontent/container2"].frame(), 1);

    visit.child.dragOnto(picture, visit["ccontent/container1"]);
    EXPECT_FALSE(picture.visible());
    EXPECT_EQ(visit["ccontent/container1"].frame(), 2);
}

TEST(Collect, AnArrivingPictureCannotBeTakenAndAMissSounds)
{
    Visit visit{"apple_collect"};
    const Clip picture = visit["ccontent/container1t1"];
    // After 22 frames the picture is still arriving and a tap on it does nothing; one more second
    // makes it draggable.
    visit.device.runFrames(22);
    visit.takeHeard();
    visit.device.tap(picture.rootBounds().centre());
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    visit.device.run(1s);
    visit.child.dragTo(picture, {200, 100});
    EXPECT_THAT(visit.takeHeard(), ElementsAre("holding apple", "Wrong"));
    EXPECT_FALSE(visit["ccontent/container1t2"].visible());
}

TEST(Collect, TheLastPictureSpeaksTheWordAndTheEndScreenFollows)
{
    for (const auto& [item, word, drags] : {std::tuple{"ball_collect", "ball", 6}, {"apple_collect", "apple", 4}}) {
        Visit visit{item};
        visit.child.pause = 0ms;
        ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard(word) > 0; }));
        // One holding sound for a drag, so 6 and 4 also mean that no picture had to be dragged
        // twice.
        EXPECT_EQ(visit.timesHeard("holding *"), drags);
        EXPECT_THAT(visit.device.audio.playing(), ElementsAre(word));
        EXPECT_FALSE(visit.stage().root()["actHome"].visible());
        const Duration completed = visit.device.audio.played().back().startedAt;
        ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
        EXPECT_EQ(visit.stage().now() - completed, 2400ms);
        EXPECT_THAT(visit.problems(), IsEmpty());
    }
}

TEST(Collect, ASparePictureDoesNotCompleteTheActivityAgain)
{
    Visit visit{"ball_collect"};
    // One picture moves a basket from frame 1 to 2, so frame 4 stands for three taken. With both
    // baskets set there by hand, more pictures are left than the activity needs.
    visit["ccontent/container1"].gotoAndStop(4);
    visit["ccontent/container2"].gotoAndStop(4);
    // The condition never holds, so the child plays on for as long as playUntil() lets it, and the
    // result is ignored.
    visit.playUntil([] { return false; });
    EXPECT_GT(visit.timesHeard("holding *"), 1);
    EXPECT_EQ(visit.timesHeard("ball"), 1);
    EXPECT_EQ(visit.timesHeard("finish"), 1);
}

} // namespace
} // namespace zunto
