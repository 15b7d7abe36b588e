/*
 * Drags options into the gap of a row of three stones and follows the penguin through hops, falls,
 * pans and the ending. setOf reads the row and its options, and drop carries one of them to the
 * gap. The character's frame tells the stage: 1 while a set waits, 2 right after a drop, 3 once a
 * right stone has let him cross, 4 in a fall and 5 at the celebration. The first option is the
 * right one, which the first test proves and the others build on.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The clips go on following the movie after setOf returns, while shown keeps the pictures as they
// were at the call. That lets a test compare an old set with a new one.
struct Set {
    Clip gap;
    std::vector<int> shown; ///< The pictures of the stones, the gap's included.
    std::vector<Clip> options;
};

Set setOf(Visit& visit)
{
    Set set;
    for (int k = 1; k <= 3; ++k) {
        const Clip stone = visit.movie()["mainMovie"].child("stone", k);
        set.shown.push_back(stone["idle"].frame());
        // The hidden stone is the gap, but its picture has been noted all the same. Pictures 4, 5
        // and 6 with stone2 hidden give shown {4, 5, 6} and stone2 as the gap.
        if (!stone.visible())
            set.gap = stone;
        set.options.push_back(visit.movie()["mainMovie"].child("op", k));
    }
    return set;
}

/// Drags the option into the gap, or beside it.
void drop(Visit& visit, const Clip& option, const Clip& gap, Point off = {})
{
    // The aim is the middle of the gap on the screen, moved by off; {0, -300} ends 300 above it.
    visit.child.dragTo(option, gap.rootBounds().centre() + off);
}

TEST(PenguinJump, EachSetIsThreeMonthsInARowAndTheFirstOptionIsTheMissingOne)
{
    std::set<int> gaps;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        Visit visit{"penguineJump", {.seed = seed}};
        for (int crossing = 0; crossing < 2; ++crossing) {
            ASSERT_TRUE(visit.child.waitUntil([&] { return visit["character"].frame() == 1; }));
            const Set set = setOf(visit);
            ASSERT_TRUE(set.gap);
            // The last character of the name is the stone's number: stone2 gives 2.
            gaps.insert(set.gap.name().back() - '0');
            EXPECT_GE(set.shown[0], 1);
            // Together with the two steps of one below, this bounds the first month to 1 to 10.
            // The last possible row is 10, 11, 12, so a row does not run on from 12 to 1.
            EXPECT_LE(set.shown[2], 12);
            EXPECT_EQ(set.shown[1], set.shown[0] + 1);
            EXPECT_EQ(set.shown[2], set.shown[0] + 2);
            EXPECT_EQ(set.options[0].frame(), set.gap["idle"].frame());
            EXPECT_NE(set.options[1].frame(), set.options[0].frame());
            EXPECT_NE(set.options[2].frame(), set.options[0].frame());
            EXPECT_NE(set.options[1].frame(), set.options[2].frame());
            drop(visit, set.options[0], set.gap);
            // Waiting for frame 3 keeps the wait for frame 1 in the next round from passing at
            // once on the old set.
            ASSERT_TRUE(visit.child.waitUntil([&] { return visit["character"].frame() == 3; }));
        }
    }
    // Six seeds with two crossings give twelve sets, and among them stones 1, 2 and 3 each have to
    // be missing at least once.
    EXPECT_EQ(gaps.size(), 3u) << "any stone may be missing";
}

TEST(PenguinJump, AWrongStoneSinksUnderHimAndTheSameSetWaits)
{
    Visit visit{"penguineJump", {.seed = 2}};
    const Set set = setOf(visit);
    const Clip wrong = set.options[1];
    const Point home = wrong.position();

    drop(visit, wrong, set.gap, {0, -300}); // Short of the gap.
    EXPECT_EQ(wrong.position(), home);
    EXPECT_EQ(visit.timesHeard("SfxComputerError3"), 1);

    // Drops the sounds of the short drag, so that the list checked at the end starts with the real
    // drop.
    visit.takeHeard();
    drop(visit, wrong, set.gap);
    EXPECT_EQ(visit["character"].frame(), 2);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["character"].frame() == 4; }));
    EXPECT_LT(distance(visit["character"].position(), set.gap.toRoot()), 1) << "at the gap";

    // No option can be taken while he falls and the stone sinks.
    drop(visit, set.options[0], set.gap);
    EXPECT_EQ(set.options[0].position(), setOf(visit).options[0].position());
    ASSERT_TRUE(visit.child.waitUntil([&] { return wrong.visible() && wrong.position() == home; }));
    EXPECT_EQ(visit["character"].frame(), 1);
    // The gap is still open, so the sunken stone has not counted as an answer.
    EXPECT_FALSE(set.gap.visible());
    EXPECT_EQ(setOf(visit).shown, set.shown);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "Sfx pick", "WaterLightObjectFall8"));

    // The same wrong stone drops him again.
    drop(visit, wrong, set.gap);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["character"].frame() == 4; }));
}

/// The next set's options wait for the scene to stop, or a crossing would hop to where the stones were.
TEST(PenguinJump, NoStoneCanBeTakenWhileTheScenePans)
{
    Visit visit{"penguineJump"};
    drop(visit, setOf(visit).options[0], setOf(visit).gap);
    const Clip scene = visit["mainMovie"];
    // The scene rests at x 512. Between 522 and 1024 it is on its way in from the right with the
    // next set.
    ASSERT_TRUE(visit.child.waitUntil([&] { return scene.x() > 1024 / 2 + 10 && scene.x() < 1024; }));
    const Set set = setOf(visit);
    const Point home = set.options[0].position();
    visit.child.press(set.options[0]);
    visit.child.moveTo({100, 100});
    // Checked while the finger is still down, because a release could send a picked-up option home
    // and hide that it had moved.
    EXPECT_EQ(set.options[0].position(), home);
    visit.child.release();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["character"].frame() == 1; }));
    EXPECT_EQ(scene.x(), 1024 / 2);
    drop(visit, set.options[0], set.gap);
    EXPECT_EQ(visit["character"].frame(), 2);
}

TEST(PenguinJump, WrongDropsCountTowardsTheFourAndOnlyAnArrivalEnds)
{
    Visit visit{"penguineJump", {.seed = 3}};
    // Four wrong drops reach the count, yet the set still waits after the last of them. The first
    // right drop then leads straight to frame 5 instead of to another set.
    for (int wrongDrops = 0; wrongDrops < 4; ++wrongDrops) {
        const Set set = setOf(visit);
        drop(visit, set.options[2], set.gap);
        ASSERT_TRUE(visit.child.waitUntil([&] { return set.options[2].visible() && visit["character"].frame() == 1; }));
        visit.child.wait(2s);
    }
    const Set set = setOf(visit);
    drop(visit, set.options[0], set.gap);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["character"].frame() == 5; }));
    EXPECT_TRUE(visit["confity"].visible());
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

TEST(PenguinJump, LeavingDuringAHopOrAPanEndsEverything)
{
    for (const bool panning : {false, true}) {
        Visit visit{"penguineJump"};
        drop(visit, setOf(visit).options[0], setOf(visit).gap);
        if (panning) {
            // Below 502 the old scene has left its rest at 512 towards the left. Without panning
            // the visit is left right after the drop, during the hop.
            ASSERT_TRUE(visit.child.waitUntil([&] { return visit["mainMovie"].x() < 1024 / 2 - 10; }));
        }
        visit.leave();
        visit.device.run(10s);
        EXPECT_FALSE(visit.finished());
        EXPECT_THAT(visit.problems(), IsEmpty());
    }
}

} // namespace
} // namespace zunto
