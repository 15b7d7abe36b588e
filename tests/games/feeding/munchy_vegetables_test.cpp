/*
 * Plays the vegetable puzzles and the feeding as a child would, then starts four feeding games
 * beside a running one with numbers that have no picture. A test opens a Visit, lets time pass
 * through its child, and judges the game by clip positions, visibility and sounds. takeHeard()
 * hands over the sounds since the last call, so where it is called decides what a later list check
 * covers. Positions to compare against are read after the pieces or the food have arrived.
 */
#include "games/feeding/contract.h"
#include "tests/games/feeding/beside.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(MunchyVegetables, PiecesPopInOneAfterAnotherFromHalfASecondOn)
{
    for (const auto& [item, pieces] : {std::pair{"MunchyVegetables_1", 4}, {"MunchyVegetables_2", 3}}) {
        Visit visit{item};
        // The two waits close in on the half second: nothing at 450 ms, one "win" at 550 ms. By
        // 2550 ms all have come, 4 for the first item and 3 for the second.
        visit.child.wait(450ms);
        EXPECT_THAT(visit.child.seen("o*_?"), IsEmpty());
        visit.child.wait(100ms);
        EXPECT_EQ(visit.timesHeard("win"), 1);
        visit.child.wait(2s);
        EXPECT_EQ(visit.timesHeard("win"), pieces);
        EXPECT_THAT(visit.child.seen("o*_?"), SizeIs(pieces));
    }
}

TEST(MunchyVegetables, APieceSnapsOnlyOnItsOwnOutlineAndThenStays)
{
    Visit visit{"MunchyVegetables_5"};
    visit.child.wait(2s);
    const Clip piece = visit["Vegetables/o5_1"];
    const Clip target = visit["Vegetables/o5_1Target"];
    const Point home = piece.position();
    // Drops the sounds of the pieces popping in, so that the list at the end holds those of the
    // drags alone.
    visit.takeHeard();

    visit.child.dragOnto(piece, visit["Vegetables/o5_3Target"]);
    EXPECT_EQ(piece.position(), home);
    // The drop is 60 to the right and 30 up from the centre, about 67 units off, yet the piece
    // must land on the exact position of its outline.
    visit.child.dragTo(piece, target.rootBounds().centre() + Point{60, -30});
    // A settled piece no longer follows the finger, so this drag changes neither its place nor the
    // sounds.
    visit.child.dragTo(piece, {800, 300});
    EXPECT_EQ(piece.position(), target.position());
    // One sound for the drop on the wrong outline and one for the hit; the third drag adds none.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong3", "SfxBeep4"));
}

TEST(MunchyVegetables, NothingIsSolvedOrFedByAMereTap)
{
    for (const Listing& listing : distinctItems("MunchyVegetables*")) {
        Visit visit{listing};
        visit.child.wait(2s);
        for (const Clip& piece : visit.child.seen("o*_?"))
            visit.child.tap(piece);
        // SfxBeep4 is the sound of a piece snapping home, so none of it means that no tap solved
        // anything.
        EXPECT_EQ(visit.timesHeard("SfxBeep4"), 0) << listing.item.name;
        // Stops the test if the monster never gets hungry, since the tap on the food would then
        // prove nothing.
        ASSERT_TRUE(visit.playUntil([&] { return !visit.child.showing("hungryAnimation").empty(); }));
        visit.child.tapAny(visit.child.seen("real*"));
        EXPECT_THAT(visit.child.showing("eatingAnimation"), IsEmpty()) << listing.item.name;
    }
}

TEST(MunchyVegetables, TheMonsterWatchesTheFoodWaitsAfterAMissAndEatsAfterAHit)
{
    Visit visit{"MunchyVegetables_6"};
    Child& child = visit.child;
    const Clip food = visit["Vegetables/real6"];
    const Clip monster = visit["Monsters/Monster1"];
    ASSERT_TRUE(visit.playUntil([&] { return food.visible(); }));
    EXPECT_THAT(visit.takeHeard(), Contains("Asparagus Wenno"));
    const Point home = food.position();
    child.press(food);
    EXPECT_EQ(food.frame(), 1) << "it cannot be picked up before the monster is there";
    ASSERT_TRUE(child.waitUntil([&] { return monster["hungryAnimation"].showing(); }));

    child.press(food);
    // With the finger level with the eye, the angle to it is a plain 90 degrees, and one degree of
    // tolerance is enough.
    child.moveTo({100, monster["eye1"].toRoot().y});
    child.wait(100ms);
    EXPECT_TRUE(monster["eye1"].showing() && monster["mouth"].showing());
    EXPECT_NEAR(monster["eye1"].rotation(), 90, 1);
    child.release();
    // A drop away from the monster sends the food back to where it lay, and the watching eye and
    // mouth are hidden again.
    EXPECT_EQ(food.position(), home);
    EXPECT_FALSE(monster["eye1"].visible() || monster["mouth"].visible());
    // One Slurp16 for the one press that took hold of the food; the press before the monster came
    // must not add another.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("WhistleShort11", "Slurp16"));

    child.dragOnto(food, monster["hitArea"]);
    EXPECT_EQ(monster["eatingAnimation"]["eatingfruit"].frame(), 6);
    // Long enough for the meal, the retreat and the confetti. The exact list then fixes the order
    // of their sounds as well as their number.
    child.wait(8s);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Slurp16", "Chew1", "Chew1", "Burpnew", "BalloonBurst2", "Cheerkids1",
                                               "String1", "Whistle2"));
    EXPECT_TRUE(visit.finished());
}

/// The scene and its music stay, but no picture is named and no puzzle starts, so the host's buttons lead out.
TEST(ChompGames, ANumberWithoutAPictureStartsNoPuzzle)
{
    struct Case {
        const char* item;
        const char* key;
        const char* music;
        const char* instruction; ///< None where the game has none.
        const char* title; ///< What every title voice of the game has, if anything.
        // Zero, negatives, and numbers just past the pictures: item 26 is a letter, for example,
        // and 27 is not.
        std::vector<int> numbers;
        const char* pieces = "o*_?";
    };
    for (const Case& game :
         {Case{"MunchyVegetables_1",
               feeding::munchy::key,
               feeding::munchy::music,
               feeding::munchy::instruction,
               "Wenno",
               {0, -1, 7}},
          Case{"TastyAlphabets_1",
               feeding::alphabets::key,
               feeding::alphabets::music,
               feeding::alphabets::instruction,
               "?_Voxa",
               {0, -1, 27}},
          Case{"VehiclesPuzzles_1", feeding::vehicles::key, feeding::vehicles::music, nullptr, "*_Voxa", {0, 5}},
          Case{"ChompingMonsters_1",
               feeding::fruits::key,
               feeding::fruits::music,
               feeding::fruits::instruction,
               nullptr,
               {0, -1, 21},
               "o?"}}) {
        Visit visit{game.item};
        for (const int number : game.numbers) {
            // Emptied before the second game is built, because its music may sound while it is
            // being set up and has to be in the next list.
            visit.takeHeard();
            // Lives for one pass of the loop, so each number gets a new game while the visit's own
            // stays.
            const Beside other{visit, game.key, number};
            visit.child.wait(3s);
            // The visit's own game goes on beside it, so only what this one says counts.
            const std::vector<std::string> heard = visit.takeHeard();
            EXPECT_THAT(heard, Contains(game.music)) << game.item << number;
            if (game.instruction) {
                EXPECT_THAT(heard, Contains(game.instruction)) << game.item << number;
            }
            if (game.title) {
                // A pattern such as "?_Voxa" stands for all the letter voices, so "A_Voxa" or
                // "Z_Voxa" would fail here.
                EXPECT_THAT(heard, Each(Not(Truly([&](const std::string& name) { return matches(game.title, name); }))))
                    << game.item << number;
            }
            // Looks inside the other game's movie alone, as the visit's own puzzle has pieces of
            // the same names in sight.
            EXPECT_THAT(visit.child.seen(other.movie, game.pieces), IsEmpty()) << game.item << number;
        }
    }
}

} // namespace
} // namespace zunto
