/*
 * Plays two games in which only one clip at a time may be tapped: moles that pop up and stones
 * hopped over in order. It checks that taps out of turn are ignored, that the next clip becomes
 * due at the right moment, and when the music, word and end screen come. In the mole game the mole
 * that is up has to be looked up again after a hit, while the stones are reached by number and
 * must finish playing first.
 */
#include "games/activities/contract.h"
#include "tests/games/activities/another_run.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace whack = activities::whack;
namespace sequence = activities::sequence;

/// The mole that is up, if one is.
Clip popping(Visit& visit)
{
    // A resting mole is visible too, so being up also requires that it plays; a whacked one is
    // hidden. With no mole up the clip returned is empty and tests as false.
    for (const Clip& mole : visit[activities::content].childrenContaining(whack::mole))
        if (mole.visible() && mole.playing())
            return mole;
    return {};
}

// Taps the clip's origin rather than the middle of its bounds, so the spot does not depend on how
// large the mole is drawn at that frame.
void tapOn(Visit& visit, const Clip& thing)
{
    visit.device.tap(thing.toRoot());
}

TEST(WhackAMole, OnlyTheMoleThatIsUpIsWhackedAndTheNextPopsAtOnce)
{
    Visit visit{"goat_whack"};
    const Clip content = visit[activities::content];
    const Clip up = popping(visit);
    ASSERT_TRUE(up);
    const Clip arrow = content[whack::hint];
    EXPECT_TRUE(arrow.visible());
    visit.takeHeard();

    Clip resting;
    for (const Clip& mole : content.childrenContaining(whack::mole))
        if (mole != up)
            resting = mole;
    // Even a miss takes the arrow away, but it makes no sound and leaves both moles as they were.
    tapOn(visit, resting);
    EXPECT_FALSE(arrow.visible());
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    EXPECT_TRUE(up.playing());
    EXPECT_TRUE(resting.visible());

    tapOn(visit, up);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("bonk"));
    EXPECT_FALSE(up.visible());
    // The mole's number is what follows the first four characters of its name, so a 3 there leads
    // to the third whacked picture.
    EXPECT_TRUE(content.child(whack::whacked, std::stoi(up.name().substr(4))).visible());
    const Clip next = popping(visit);
    ASSERT_TRUE(next);
    EXPECT_NE(next, up);
    // The arrow still goes to each mole that pops, unseen.
    EXPECT_EQ(arrow.position(), next.position() + (Point{arrow.width(), arrow.height()} / 3));
}

TEST(WhackAMole, AQuickChildHearsTheWordButNoMusic)
{
    Visit visit{"kite_whack"};
    EXPECT_FALSE(visit.sounding("Rhyme * BG"));
    // The five moles are hit one after another without running the clock, so the game is over
    // before the music is due.
    for (int whacked = 0; whacked < 5; ++whacked) {
        const Clip up = popping(visit);
        ASSERT_TRUE(up) << whacked;
        tapOn(visit, up);
    }
    const Duration last = visit.stage().now();
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("kite") > 0; }));
    EXPECT_EQ(visit.stage().now() - last, 800ms);
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - last, 2900ms);
    // The clock has by now passed the second and a half at which the music would begin, so a count
    // of zero means that the ending called it off.
    EXPECT_EQ(visit.timesHeard("Rhyme * BG"), 0);
}

TEST(WhackAMole, TheMusicComesAfterASecondAndAHalf)
{
    Visit visit{"whale_whack"};
    // The two runs close in on the moment from both sides: silent at 1400 ms, sounding at 1600 ms.
    visit.device.run(1400ms);
    EXPECT_EQ(visit.timesHeard("Rhyme * BG"), 0);
    visit.device.run(200ms);
    EXPECT_TRUE(visit.sounding("Rhyme * BG"));
}

TEST(WhackAMole, WithNoMoleToWhackNothingPops)
{
    Visit visit{"goat_whack"};
    Stage& stage = visit.stage();
    // The zero is the number of moles to whack. Three seconds later the moles still stand on frame
    // 1, so none has popped even once.
    const AnotherRun run{visit, whack::key, "goat", 0, {"goat", "bonk"}};
    const Clip movie = run.movie;
    visit.child.wait(3s);
    for (const Clip& mole : movie[activities::content].childrenContaining(whack::mole))
        EXPECT_EQ(mole.frame(), 1) << mole.name();
    EXPECT_THAT(stage.takeProblems(), IsEmpty());
}

TEST(SequenceTap, OnlyTheNextPictureTakesATapAndOnlyOnceTheOneBeforeHasPlayed)
{
    Visit visit{"rabbit_hop"};
    const Clip content = visit[activities::content];
    const auto picture = [&](int i) { return content.child(sequence::picture, i); };
    // Hides the function of the same name above for this test, and taps the middle of the stone's
    // bounds instead of its origin.
    const auto tapOn = [&](const Clip& stone) { visit.device.tap(stone.rootBounds().centre()); };
    visit.takeHeard();

    tapOn(picture(2));
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    // The starter picture stays through a tap out of turn and goes, with the hint, at the first
    // right one.
    EXPECT_TRUE(content[sequence::starter].visible());

    tapOn(picture(1));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("hop"));
    EXPECT_FALSE(content[sequence::starter].visible());
    EXPECT_FALSE(content[sequence::hint].visible());
    tapOn(picture(2)); // Too soon: the first is still hopping.
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    ASSERT_TRUE(visit.device.runUntil([&] { return picture(1).atLastFrame(); }));
    // Two frames beyond the end the first stone is still on its last frame, so it stops there and
    // does not start over. It stays in view until the second is tapped.
    visit.device.runFrames(2);
    EXPECT_EQ(picture(1).frame(), picture(1).frameCount());
    tapOn(picture(2));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("hop"));
    EXPECT_FALSE(picture(1).visible());
    EXPECT_TRUE(picture(2).playing());
}

TEST(SequenceTap, TheWordComesWhenTheLastHopEndsAndTheEndScreenLater)
{
    Visit visit{"rabbit_hop"};
    const Clip content = visit[activities::content];
    for (int i = 1; i <= 4; ++i) {
        const Clip next = content.child(sequence::picture, i);
        // The first stone has none before it, so the condition is true at once and stone 0 is
        // never looked up. For the others the wait ends when the stone before is done, as an
        // earlier tap would be lost.
        ASSERT_TRUE(
            visit.device.runUntil([&] { return i == 1 || content.child(sequence::picture, i - 1).atLastFrame(); }));
        visit.device.runFrames(1);
        visit.device.tap(next.rootBounds().centre());
    }
    // The last tap takes the back button away at once, but the word waits for the hop to end.
    visit.device.runFrames(1);
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    EXPECT_TRUE(content[sequence::other].visible());
    EXPECT_EQ(visit.timesHeard("rabbit"), 0);

    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("rabbit") > 0; }));
    // The word and the end of the last hop fall together; the other picture and the music are gone
    // by then, and the cover follows 2400 ms later.
    const Duration ended = visit.stage().now();
    EXPECT_TRUE(content.child(sequence::picture, 4).atLastFrame());
    EXPECT_FALSE(content[sequence::other].visible());
    EXPECT_FALSE(visit.sounding("Rhyme * BG"));
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - ended, 2400ms);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
