/*
 * Plays the egg puzzle through a scripted visit and checks what a child would see and hear. Small
 * helpers reach an egg and its inner states clip by number, and crackAll brings a visit to the
 * point where the pieces can be dragged, so the drop tests begin with it. Those tests drag pieces
 * onto the slots of the board's picture and then read positions, tints, visibility and the sounds
 * heard. The later ones leave the normal course: a release below the window, a departure part-way,
 * and numbers that have no fruit.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/puzzles/contract.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::eggs;

// The same clip is first the egg to tap and later the piece to drag, so the tests use this for
// both.
Clip eggOf(const Visit& visit, int n)
{
    return visit.movie().child(egg, n);
}

// Frame 1 is an egg that still falls, 2 one that can be tapped, 3 one tapped once. A section label
// means that it has begun to crack, and on the last frame its piece can be taken.
Clip statesOf(const Visit& visit, int n)
{
    return eggOf(visit, n)[states];
}

/// Taps every egg until it cracks, and waits until all four pieces can be taken.
void crackAll(Visit& visit)
{
    // A failed ASSERT_TRUE returns from this helper alone; the test that called it runs on.
    for (int n = 1; n <= count; ++n) {
        ASSERT_TRUE(visit.child.waitUntil([&] { return statesOf(visit, n).frame() >= 2; }));
        // The loop has no limit of its own and relies on the egg taking its taps. A falling egg
        // takes none, which is why the wait for frame 2 comes first.
        while (statesOf(visit, n).sectionLabel().empty())
            visit.child.tap(eggOf(visit, n));
    }
    // One wait serves the whole set: it ends at a check where each states clip is on its last
    // frame.
    ASSERT_TRUE(visit.child.waitUntil([&] {
        for (int n = 1; n <= count; ++n) {
            if (statesOf(visit, n).frame() != statesOf(visit, n).frameCount())
                return false;
        }
        return true;
    }));
}

TEST(EggPuzzle, AnEggCracksAtItsThirdTapAndAMissedTapRocksTheOthersAgain)
{
    Visit visit{"FruityPuzzles_3"};
    visit.child.tap(eggOf(visit, 1));
    EXPECT_EQ(statesOf(visit, 1).frame(), 1) << "an egg that still falls takes no tap";
    // The landing of egg 4 stands for the rest: eggs 1 and 2 are used right after it without a
    // wait for their own landing.
    ASSERT_TRUE(visit.child.waitUntil([&] { return statesOf(visit, 4).frame() == 2; }));
    // Egg 2 must be well past frame 20 in its rocking before the tap, or the check for less than
    // 20 below would pass without a restart.
    ASSERT_TRUE(visit.child.waitUntil([&] { return statesOf(visit, 2)[animation].frame() > 50; }));
    visit.takeHeard();

    visit.child.tap(eggOf(visit, 1));
    // The first tap that counts moves the egg from frame 2 to 3. Two more bring it to crackStarts,
    // which makes three taps and three Crack1 sounds.
    EXPECT_EQ(statesOf(visit, 1).frame(), 3);
    EXPECT_LT(statesOf(visit, 2)[animation].frame(), 20) << "the others rock again from the start";
    visit.child.tap(eggOf(visit, 1));
    visit.child.tap(eggOf(visit, 1));
    EXPECT_EQ(statesOf(visit, 1).label(), crackStarts);
    EXPECT_EQ(visit.timesHeard("Crack1"), 3);
    visit.child.tap(eggOf(visit, 1));
    EXPECT_EQ(visit.timesHeard("Crack1"), 3) << "a cracking egg takes no tap";
}

TEST(EggPuzzle, EggsRattleOneAtATime)
{
    Visit visit{"FruityPuzzles_1"};
    ASSERT_TRUE(visit.child.waitUntil([&] { return statesOf(visit, 4).frame() == 2; }));
    // Five seconds hold one whole round and part of a second, hence at least 3 rattles and at most
    // 2 times 3.
    visit.child.wait(5s);
    // Four eggs rocking in step share each rattle: three a round of about three seconds, not twelve.
    EXPECT_THAT(visit.timesHeard("Egg Shake"), AllOf(Ge(3), Le(6)));
}

TEST(EggPuzzle, APieceGoesOnlyOnItsOwnSlotAndReturnsHomeFromAnother)
{
    Visit visit{"FruityPuzzles_13"};
    crackAll(visit);
    EXPECT_EQ(visit.timesHeard("WhistleShort2"), 1) << "the board is called once";
    // The voice belongs to the board's arrival, so it is looked for shortly after the last frame
    // and not as the board sets out.
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[board].atLastFrame(); }));
    visit.child.wait(200ms);
    EXPECT_EQ(visit.timesHeard("complete the puzzle_Voxa"), 1);

    const Clip piece = eggOf(visit, 2);
    // Slots are numbered like the eggs: piece 2 belongs on slot 2, and slot 3 is a real slot but
    // the wrong one.
    const Clip own = visit.movie()[board][picture].child(slot, 2);
    const Point home = piece.position();
    // takeHeard hands over the sounds since it was last called, so the exact lists below hold just
    // what the drags make.
    visit.takeHeard();
    visit.child.dragOnto(piece, visit.movie()[board][picture].child(slot, 3));
    // SfxBeep4 comes from taking the piece up and stands first in both lists; the second sound is
    // the verdict on the drop.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxBeep4", "Wrong"));
    // No time is let pass after the miss, so the piece is still travelling. An empty list shows
    // that not even the pick-up sound came.
    visit.child.press(piece);
    visit.child.release();
    EXPECT_THAT(visit.takeHeard(), IsEmpty()) << "a piece on its way home cannot be taken";
    visit.child.wait(1s);
    EXPECT_EQ(piece.position(), home);
    // A miss leaves the slot strongly tinted. The tint falls to exactly 0 when its own piece is
    // placed, as the end of this test checks.
    EXPECT_GT(own.tint().strength, 0.5);

    visit.child.dragOnto(piece, own);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxBeep4", "SfxBeep1"));
    // The dragged clip is hidden on a hit, and the slot without its tint shows that part of the
    // picture instead.
    EXPECT_FALSE(piece.visible());
    EXPECT_EQ(own.tint().strength, 0);
}

TEST(EggPuzzle, TheFinishedFruitIsNamedAndTheGameEndsOnce)
{
    Visit visit{"FruityPuzzles_7"};
    crackAll(visit);
    for (int n = 1; n <= count; ++n)
        visit.child.dragOnto(eggOf(visit, n), visit.movie()[board][picture].child(slot, n));
    // The number in the item's name picks the fruit, 7 for this one. The name is heard with the
    // fourth drop, without a further wait.
    EXPECT_EQ(visit.timesHeard("Grapefruit"), 1);
    EXPECT_TRUE(visit.movie()[confetti].visible()) << "the confetti bursts with the success";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    // Counted after the game has finished, so an ending that ran twice would show as 2.
    EXPECT_EQ(visit.timesHeard("HelloBoy5"), 1);
    EXPECT_EQ(visit.timesHeard("Spinner5"), 1);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(EggPuzzle, TheBirdsConfettiWaitsForTheSuccessAndAloneEndsTheGame)
{
    Visit visit{"PuzzlingBirds_19"};
    crackAll(visit);
    // The fruits speak on the board's arrival; these two seconds give the line time to sound if
    // the birds spoke it too.
    visit.child.wait(2s);
    EXPECT_EQ(visit.timesHeard("complete the puzzle_Voxa"), 0) << "no voice when the board has come";
    for (int n = 1; n <= count; ++n)
        visit.child.dragOnto(eggOf(visit, n), visit.movie()[board][picture].child(slot, n));
    EXPECT_EQ(visit.timesHeard("Toucan Wenno"), 1);
    EXPECT_FALSE(visit.movie()[confetti].visible()) << "not at the fourth drop";
    // The full name is needed because the local variable hides the constant within its own
    // initialiser. The same holds for board in a later test.
    const Clip success = visit.movie()[board][successes][puzzles::eggs::success];
    // waitUntil stops when the confetti shows, so the next line looks at the success at that same
    // moment.
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[confetti].visible(); }));
    EXPECT_TRUE(success.atLastFrame());
    EXPECT_EQ(visit.timesHeard("Spinner5"), 1);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

/// The success animation, with its light and the picture's name, plays over the whole picture on the board.
TEST(EggPuzzle, TheSuccessShowsOverThePictureOnTheBoard)
{
    // One fruit and one bird, since the two kinds end differently.
    for (const char* item : {"FruityPuzzles_4", "PuzzlingBirds_12"}) {
        SCOPED_TRACE(item);
        Visit visit{item};
        crackAll(visit);
        for (int n = 1; n <= count; ++n)
            visit.child.dragOnto(eggOf(visit, n), visit.movie()[board][picture].child(slot, n));
        visit.child.wait(300ms);
        const Clip shown = visit.movie()[board][successes][puzzles::eggs::success];
        // The picture and the success have different parents, so their own positions cannot be
        // compared; toRoot brings both to the same coordinates.
        const Point middle = visit.movie()[board][picture].toRoot();
        EXPECT_TRUE(shown.onDisplay());
        EXPECT_NEAR(shown.toRoot().x, middle.x, 1);
        EXPECT_NEAR(shown.toRoot().y, middle.y, 1);
        // The two could also agree while both are above the screen, so the height is checked as
        // well.
        EXPECT_GT(middle.y, 0) << "on the screen";
    }
}

/// The garden is not left empty under the confetti: the bird of the picture stays on the grass as the board goes.
TEST(EggPuzzle, TheBirdComesOutOfTheBoardAndStaysOnTheGrass)
{
    Visit visit{"PuzzlingBirds_7"};
    // The bird is a child of the movie and not of the board, which is how it can stay when the
    // board rises.
    const Clip bird = visit.movie()[cameOut];
    EXPECT_FALSE(bird.visible());
    crackAll(visit);
    for (int n = 1; n <= count; ++n)
        visit.child.dragOnto(eggOf(visit, n), visit.movie()[board][picture].child(slot, n));
    visit.child.wait(500ms);
    EXPECT_FALSE(bird.visible()) << "it waits for the end of the success animation";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[confetti].visible(); }));
    EXPECT_TRUE(bird.visible());
    // The frame of this clip matches the item's number, 7 here.
    EXPECT_EQ(bird.frame(), 7) << "the flamingo";
    visit.child.wait(2500ms);
    const Size screen = visit.stage().size();
    const Rect board = visit.movie()[puzzles::eggs::board].rootBounds();
    EXPECT_LE(board.bottom(), 0) << "the board has gone up";
    EXPECT_TRUE(bird.onDisplay());
    EXPECT_NEAR(bird.x(), screen.width / 2, 1);
    // The lower edge must lie in the bottom quarter yet still on the screen: between 576 and 768
    // for a height of 768.
    EXPECT_GT(bird.rootBounds().bottom(), 0.75 * screen.height) << "on the grass";
    EXPECT_LT(bird.rootBounds().bottom(), screen.height);
    EXPECT_LT(bird.index(), visit.movie()[confetti].index()) << "under the confetti";
}

TEST(EggPuzzle, APieceLetGoOutsideTheWindowGoesHomeAndCanBeTakenAgain)
{
    Visit visit{"FruityPuzzles_5"};
    crackAll(visit);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[board].atLastFrame(); }));
    const Clip piece = eggOf(visit, 1);
    const Point home = piece.position();
    const Point grip = piece.rootBounds().centre();
    // Raw device events are used here because the release has to fall 300 below the window's lower
    // edge, where there is no clip to drop on.
    visit.device.press(grip);
    visit.device.move({grip.x, grip.y + 100});
    visit.device.release({grip.x, visit.stage().size().height + 300});
    // The finger moves on after the release. A game that missed the release would carry the piece
    // along and fail the position check.
    visit.device.move({grip.x + 300, grip.y});
    visit.child.wait(1s);
    EXPECT_EQ(piece.position(), home) << "it no longer follows the finger";
    visit.takeHeard();
    visit.child.dragOnto(piece, visit.movie()[board][picture].child(slot, 1));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxBeep4", "SfxBeep1"));
}

/// As the eggs fall, as the board comes, and with a piece in hand.
TEST(EggPuzzle, LeavingAtAnyMomentLeavesNothingBehind)
{
    for (const int moment : {0, 1, 2}) {
        Visit visit{"FruityPuzzles_2"};
        if (moment > 0)
            crackAll(visit);
        if (moment == 2) {
            ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[board].atLastFrame(); }));
            const Point grip = eggOf(visit, 3).rootBounds().centre();
            visit.device.press(grip);
            visit.device.move({grip.x + 40, grip.y - 60});
        }
        visit.leave();
        // The device runs on after the departure, so that a timer or animation left behind gets
        // the time to show itself as a problem or by going on.
        visit.device.run(3s);
        EXPECT_THAT(visit.problems(), IsEmpty()) << moment;
        EXPECT_FALSE(visit.wentOn()) << moment;
    }
}

/// No fruit is named and no egg comes, so only the host's buttons lead out.
TEST(EggPuzzle, ANumberWithoutAFruitStartsNothing)
{
    DriverRegistry registry;
    addPuzzleDrivers(registry);
    Visit visit{"FruityPuzzles_1"};
    Stage& stage = visit.stage();
    // 0 and -1 lie below the numbers in use and 14 just above them; 13 is still played in an
    // earlier test.
    for (const int number : {0, -1, 14}) {
        visit.takeHeard();
        // A fresh instance for each number, so its eggs start on frame 1 and are not those of the
        // visit's running game.
        const Clip movie = stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie())));
        // The game is made straight from the registry, so that setHome can be given a number of
        // the test's choice; the visit lends the stage.
        const auto game = registry.makeGame(qualifiedDriverName(DriverKind::Game, fruity::key), stage);
        game->setHome(movie, number);
        visit.child.wait(2s);
        // The visit's own game goes on beside it, so only what this one says counts.
        const std::vector<std::string> heard = visit.takeHeard();
        EXPECT_THAT(heard, Each(Not(AnyOf(HasSubstr("Voxa"), HasSubstr("Whistle2"))))) << number;
        EXPECT_EQ(movie.child(egg, 1)[states].frame(), 1) << number;
        // Clears up the hand-made game while its movie still exists; both go out of scope at the
        // end of this pass.
        game->removeAllStuff();
    }
}

} // namespace
} // namespace zunto
