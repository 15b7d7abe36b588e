/*
 * Plays the animal puzzles by dropping numbered pieces on their outlines, and checks the pieces,
 * sounds, visible parts and timing. The item's number picks the animal, and with it the count of
 * pieces and how they behave. partOf and place find a piece and its outline by name in the running
 * movie.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::animals;

Clip partOf(const Visit& visit, std::string_view name)
{
    return visit.movie()[background][animal][name];
}

void place(Visit& visit, int k)
{
    // An outline carries its piece's name with a mark added, so the two are matched by k.
    visit.child.dragOnto(partOf(visit, pieceOf(k)), partOf(visit, pieceOf(k) + outlineMark));
}

TEST(DragDropAnimalPuzzle, EachAnimalHasItsCountOfPiecesAndIsNamedWhenWhole)
{
    for (const auto& [number, pieces] : {std::pair{1, 5}, {2, 4}, {5, 2}, {6, 4}, {8, 3}}) {
        SCOPED_TRACE(number);
        Visit visit{"DragDropAnimalPuzzle_" + std::to_string(number)};
        const std::string name{names[std::size_t(number - 1)]};
        EXPECT_EQ(visit.movie().label(), name);
        // One piece too many may exist as long as it is hidden. It is looked up by name after
        // find() has shown that it is there.
        EXPECT_FALSE(visit.movie()[background][animal].find(pieceOf(pieces + 1)) &&
                     visit.movie()[background][animal][pieceOf(pieces + 1)].visible());
        for (int k = 1; k <= pieces; ++k) {
            // Checked before each piece, the last included, so the name can come no sooner than
            // the final drop.
            EXPECT_EQ(visit.timesHeard(name), 0);
            place(visit, k);
        }
        EXPECT_EQ(visit.timesHeard("SfxWindChime4"), pieces);
        EXPECT_EQ(visit.timesHeard("Sfx pick"), pieces);
        EXPECT_EQ(visit.timesHeard(name), 1);
        EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s));
    }
}

TEST(DragDropAnimalPuzzle, TheTwoPieceAnimalShowsEachPartAsItsPieceGoesInAndEndsEightHundredMillisecondsLater)
{
    Visit visit{"DragDropAnimalPuzzle_5"};
    place(visit, 2);
    EXPECT_FALSE(partOf(visit, pieceOf(2)).visible());
    EXPECT_FALSE(partOf(visit, pieceOf(2) + outlineMark).visible());
    // Piece 2 goes in first, which shows that the parts follow their own pieces and not the order
    // of play.
    EXPECT_TRUE(partOf(visit, secondPart).visible());
    EXPECT_FALSE(partOf(visit, firstPart).visible());

    // Done step by step, not with place(), so that the clock is read right at the release.
    visit.child.press(partOf(visit, pieceOf(1)));
    visit.child.moveOnto(partOf(visit, pieceOf(1) + outlineMark));
    visit.child.release();
    const Duration placed = visit.elapsed();
    EXPECT_TRUE(partOf(visit, firstPart).visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return partOf(visit, whole).visible(); }));
    // The window leaves room around the 800 ms pause for the steps in which time passes.
    EXPECT_THAT(visit.elapsed() - placed, AllOf(Ge(780ms), Le(900ms)));
    EXPECT_TRUE(visit[dimmer].visible());
}

TEST(DragDropAnimalPuzzle, ThePiecesOfTheSixthGlowWhileHeldAndOncePlacedAndAMissJumpsBack)
{
    Visit visit{"DragDropAnimalPuzzle_6"};
    const Clip piece = partOf(visit, pieceOf(1));
    const Point start = piece.position();
    EXPECT_EQ(piece.frame(), 1);
    visit.child.press(piece);
    EXPECT_EQ(piece.frame(), 2);
    visit.child.carry(piece, {visit.child.screen().width * 0.9, visit.child.screen().height * 0.1});
    visit.child.release();
    EXPECT_EQ(piece.frame(), 1);
    // Read straight after the release, so a piece still on its way back would fail.
    EXPECT_EQ(piece.position(), start) << "no glide home";
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 1);

    place(visit, 1);
    EXPECT_EQ(piece.frame(), 2);
    EXPECT_EQ(piece.position(), partOf(visit, pieceOf(1) + outlineMark).position());
}

TEST(DragDropAnimalPuzzle, LeavingBeforeTheFinishEndsNothing)
{
    Visit visit{"DragDropAnimalPuzzle_8"};
    // Animal 8 has three pieces, so the puzzle is whole and its ending is under way when the child
    // leaves.
    for (int k = 1; k <= 3; ++k)
        place(visit, k);
    visit.leave();
    visit.device.run(2s);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(DragDropAnimalPuzzle, ANumberWithoutAnAnimalStartsNothing)
{
    DriverRegistry registry;
    addPuzzleDrivers(registry);
    // The nearest numbers on either side of the valid range, 1 to count.
    for (const int number : {0, count + 1}) {
        SCOPED_TRACE(number);
        Visit visit{"DragDropAnimalPuzzle_2"};
        // The visit lends its stage and movie. It is left first, so that its own driver is gone
        // before the game made here gets the same movie.
        visit.leave();
        const std::unique_ptr<Game> game = registry.makeGame("AnimalsGamesASFiles.DragDropAnimalPuzzle", visit.stage());
        ASSERT_TRUE(game);
        game->setHome(visit.movie(), number);
        visit.child.wait(1s);
        // The frame must be the one the movie was on before, as a number out of range moves
        // nothing.
        EXPECT_EQ(visit.movie().frame(), 2) << "no animal's frame is shown";
    }
}

} // namespace
} // namespace zunto
