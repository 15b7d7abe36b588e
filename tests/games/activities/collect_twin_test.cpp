/*
 * Plays the owl and balloon items and checks where a drop lands, what sounds follow and when the
 * celebration comes. The owl items wait a second between the last drop and the praise, and several
 * tests work inside that gap: one drops a spare owl, another leaves the visit. The tests set pause
 * to 0 where the child should play without waiting between gestures.
 */
#include "tests/playtest/kit/visit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(CollectTwin, AnOwlGoesOnlyIntoItsOwnNestAndAMissSaysSo)
{
    Visit visit{"CollectObjectsAct_2"};
    const Clip owl = visit["mainAct/container1t2"];
    const Point home = owl.position();
    visit.takeHeard();
    // One miss over the other nest and one at a fixed point elsewhere; both have to send the owl
    // home, on its first frame, with the same sound.
    for (const Point elsewhere : {visit["mainAct/container2"].rootBounds().centre(), Point{500, 740}}) {
        visit.child.dragTo(owl, elsewhere);
        EXPECT_EQ(owl.position(), home);
        EXPECT_EQ(owl.frame(), 1);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong"));
    }
    EXPECT_EQ(visit["mainAct/container2"].frame(), 1);

    visit.child.dragOnto(owl, visit["mainAct/container1"]);
    EXPECT_FALSE(owl.visible());
    EXPECT_EQ(visit["mainAct/container1"].frame(), 2);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("owl_Voxa", "SfxWindChime10"));
    EXPECT_TRUE(visit["tapAnim"].visible());
    // The stars lie on the movie root, outside the scaled scene, and still burst over the nest's box.
    const Clip basket = visit["mainAct/container1"];
    // The basket's position is taken as its top left corner: at (100, 50) and 80 by 60 in size,
    // the middle is (140, 80). That is in the coordinates of mainAct, so toRoot() has to apply the
    // scale of the scene before the stars can be compared.
    const Point nest = visit["mainAct"].toRoot(basket.position() + Point{basket.width(), basket.height()} / 2);
    EXPECT_NEAR(visit["tapAnim"].toRoot().x, nest.x, 2);
    EXPECT_NEAR(visit["tapAnim"].toRoot().y, nest.y, 2);
    visit.child.wait(1s);
    EXPECT_FALSE(visit["tapAnim"].visible());
}

TEST(CollectTwin, TheLastOwlIsPraisedASecondLaterUnderConfettiWithTheButtonsLeftAlone)
{
    Visit visit{"CollectObjectsAct_2"};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("owl_Voxa") == 6; }));
    // The sounds of a drop start with it, so the start of the latest one serves as the time of the
    // drop.
    const Duration lastDrop = visit.device.audio.played().back().startedAt;
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["confity"].visible(); }));
    EXPECT_EQ(visit.stage().now() - lastDrop, 1000ms);
    // Six owls say their name and one voice praises, which makes seven.
    EXPECT_THAT(visit.heard(), Contains(testing::EndsWith("_Voxa")).Times(7));
    EXPECT_TRUE(visit.stage().root()["actHome"].visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(CollectTwin, LogoModeShowsEachOwlAtItsWindowAndCountsTheCopies)
{
    Visit visit{"CollectObjectsAct_3"};
    // Three baskets with two copies each: all six are hidden at the start.
    for (int basket = 1; basket <= 3; ++basket)
        for (int k = 1; k <= 2; ++k)
            EXPECT_FALSE(visit[fmt::format("mainAct/container{0}/container{0}t{1}", basket, k)].visible());
    visit.child.dragOnto(visit["mainAct/container3t2"], visit["mainAct/container3"]);
    EXPECT_TRUE(visit["mainAct/container3/container3t2"].visible());
    EXPECT_FALSE(visit["mainAct/container3/container3t1"].visible());
    // In this mode the nest stays on its first frame, and the copies that show inside it tell how
    // full it is.
    EXPECT_EQ(visit["mainAct/container3"].frame(), 1);
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit["confity"].visible(); }));
    EXPECT_EQ(visit.timesHeard("owl_Voxa"), 6);
}

TEST(CollectTwin, OwlsDroppedIntoFullNestsCelebrateOnce)
{
    Visit visit{"CollectObjectsAct_2"};
    // Frame 4 is a nest with three owls and frame 3 one with two. The first drop below fills the
    // second nest and completes the activity; the next goes into a nest that is already full. That
    // owl is still accepted and named, hence two names but a single cheer.
    visit["mainAct/container1"].gotoAndStop(4);
    visit["mainAct/container2"].gotoAndStop(3);
    visit.child.pause = 0ms;
    visit.child.dragOnto(visit["mainAct/container2t1"], visit["mainAct/container2"]);
    visit.child.dragOnto(visit["mainAct/container1t1"], visit["mainAct/container1"]);
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_EQ(visit.timesHeard("owl_Voxa"), 2);
}

TEST(CollectTwin, LeftDuringTheSecondBeforeThePraiseNothingFollows)
{
    Visit visit{"CollectObjectsAct_2"};
    visit["mainAct/container1"].gotoAndStop(4);
    visit["mainAct/container2"].gotoAndStop(3);
    visit.child.dragOnto(visit["mainAct/container2t1"], visit["mainAct/container2"]);
    // Half of the 1000 ms before the praise. The 3 s after leaving go well past the moment when it
    // was due.
    visit.device.run(500ms);
    visit.leave();
    visit.device.run(3s);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(CollectTwin, BalloonsPointTheWayUntilTakenUpAndLandWithAChimeAndTheirName)
{
    Visit visit{"collectBalloon_2"};
    const Clip hand = visit["mainAct/tapHand"];
    EXPECT_TRUE(hand.visible());
    // The button takes 12 percent of a height of 768, about 92.
    EXPECT_NEAR(visit.stage().root()["actHome"].height(), 0.12 * 768, 1);
    visit.takeHeard();
    visit.child.dragTo(visit["mainAct/container2t1"], {500, 400});
    // Taking up a balloon hides the hand and puts it back on its first frame, even though this
    // drag ends in a miss.
    EXPECT_FALSE(hand.visible());
    EXPECT_EQ(hand.frame(), 1);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1"));
    visit.child.dragOnto(visit["mainAct/container2t1"], visit["mainAct/container2"]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "hot air balloon_Voxa", "SfxWindChime4"));

    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("hot air balloon_Voxa") == 6; }));
    // The confetti is there one frame after the sixth name, without the second's wait of the owls,
    // and it lies inside mainAct over a black screen.
    visit.device.runFrames(1);
    EXPECT_TRUE(visit["mainAct/confity"].visible());
    EXPECT_TRUE(visit["mainAct/blackScreen"].visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
    // The same six as above, so no voice of praise is among them.
    EXPECT_EQ(visit.timesHeard("*_Voxa"), 6);
}

} // namespace
} // namespace zunto
