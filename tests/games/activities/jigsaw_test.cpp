/*
 * Plays three jigsaws through a simulated visit and checks where pieces land, what is heard and
 * how long the closing screens take. Pieces and outlines are looked up by a path built from the
 * board's name and a number, so one pair of helpers serves boards in different places. The heard
 * sounds form a list that takeHeard hands over and empties, so a test drains it before the step it
 * wants to judge. Delays are compared exactly on the stage's clock, counted from the last snap.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// "nest_jigsaw" asks for its pieces in order, "octopus_jigsaw" takes them in any.

Clip piece(Visit& visit, const std::string& board, int number)
{
    return visit[board + "/o" + std::to_string(number)];
}

Clip outline(Visit& visit, const std::string& board, int number)
{
    return visit[board + "/o" + std::to_string(number) + "Target"];
}

// Home is read before the press, as the early drop must bring the piece back to that very point.
// The carry ends right over its own outline, so only the missing turn can be what sends it back.
TEST(Jigsaw, InOrderAPieceBeforeItsTurnGoesBackSilentlyAndSnapsOnceItIsDue)
{
    Visit visit{"nest_jigsaw"};
    const std::string board = "bg/object1";
    const Clip second = piece(visit, board, 2);
    const Point home = second.position();
    visit.takeHeard();
    visit.child.press(second);
    visit.child.carry(second, outline(visit, board, 2).rootBounds().centre());
    EXPECT_TRUE(visit.sounding("piece of nest"));
    visit.child.release();
    EXPECT_FALSE(visit.sounding("piece of nest"));
    EXPECT_EQ(second.position(), home);
    EXPECT_TRUE(outline(visit, board, 2).visible());

    // Piece 1 is due but dropped far from its outline, which therefore stays visible; the second
    // drag starts from wherever the miss left it.
    visit.child.dragTo(piece(visit, board, 1), {500, 80});
    EXPECT_TRUE(outline(visit, board, 1).visible());
    visit.child.dragOnto(piece(visit, board, 1), outline(visit, board, 1));
    EXPECT_FALSE(outline(visit, board, 1).visible());
    EXPECT_EQ(piece(visit, board, 1).position(), outline(visit, board, 1).position());
    visit.child.dragOnto(second, outline(visit, board, 2));
    EXPECT_EQ(second.position(), outline(visit, board, 2).position());
    // The sound belongs to picking up, not to landing: the early try, the miss and the two snaps
    // make four.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("piece of nest", "piece of nest", "piece of nest", "piece of nest"));
}

TEST(Jigsaw, AnyOrderCompletesWithTheWordAfterTheFinishedPictureAndTheEndScreenLater)
{
    Visit visit{"octopus_jigsaw"};
    const std::string board = "bg/object1";
    // Without the child's pause, the time read after the loop is that of the last snap; a pause
    // would shorten the delays measured below.
    visit.child.pause = 0ms;
    for (const int number : {4, 2, 3, 1})
        visit.child.dragOnto(piece(visit, board, number), outline(visit, board, number));
    const Duration lastSnap = visit.stage().now();
    EXPECT_EQ(visit.timesHeard("octopus"), 0);
    EXPECT_TRUE(piece(visit, board, 1).visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("octopus") > 0; }));
    EXPECT_EQ(visit.stage().now() - lastSnap, 800ms);
    EXPECT_TRUE(visit[board + "/real"].visible());
    EXPECT_FALSE(piece(visit, board, 1).visible());
    EXPECT_FALSE(visit[board + "/other"].visible());
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    EXPECT_THAT(visit.device.audio.playing(), ElementsAre("octopus"));
    // Both delays count from the last snap, so the cover comes 3200 - 800 = 2400 ms after the
    // word.
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    EXPECT_EQ(visit.stage().now() - lastSnap, 3200ms);
}

TEST(Jigsaw, TheEagleRaisesItsPiecesSoundsEachDropAndLeavesItsSignAlone)
{
    Visit visit{"DragDropAct"};
    const std::string board = "mainAct";
    const Clip sign = visit["mainAct/logo"];
    const Point signAt = sign.position();
    visit.child.dragTo(sign, {500, 600});
    EXPECT_EQ(sign.position(), signAt);

    const Clip first = piece(visit, board, 1);
    // The depth is kept because a held piece is raised to the last child index, above its
    // siblings, and must return to its old index whether the drop misses or snaps.
    const int depth = first.index();
    visit.takeHeard();
    visit.child.press(first);
    EXPECT_EQ(first.frame(), 2);
    EXPECT_EQ(first.index(), first.parent().childCount() - 1);
    visit.child.carry(first, {512, 740});
    visit.child.release();
    EXPECT_EQ(first.frame(), 1);
    EXPECT_EQ(first.index(), depth);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong"));

    // Frame 2 stands for held as well as placed: a miss falls back to frame 1, while a snap keeps
    // frame 2.
    visit.child.dragOnto(first, outline(visit, board, 1));
    EXPECT_EQ(first.frame(), 2);
    EXPECT_EQ(first.index(), depth);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxWindChime10"));

    visit.child.pause = 0ms;
    for (const int number : {2, 3, 4})
        visit.child.dragOnto(piece(visit, board, number), outline(visit, board, number));
    // Piece 1 chimed above and was drained, so three chimes remain, and the name follows the last
    // of them before the test runs the device on.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxWindChime10", "SfxWindChime10", "SfxWindChime10", "eagle_Voxa"));
    EXPECT_TRUE(visit["mainAct/real"].visible());
    const Duration lastSnap = visit.stage().now();
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["confity"].visible(); }));
    EXPECT_EQ(visit.stage().now() - lastSnap, 1000ms);
    EXPECT_TRUE(visit.stage().root()["actHome"].visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
