/*
 * Plays the tooth brushing game for single letters on a simulated device and checks which teeth
 * are dirty, how many strokes clean them and what is heard. A Finger turns strokes on a tooth into
 * single pointer moves, so that the tests can count them exactly. Most tests take the item from
 * the catalog; one sets up the game by hand on a copy of the movie, to give it numbers that no
 * item has. The frame of a tooth tells dirty from clean throughout.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;

constexpr int dirtyFrame = 1;
constexpr int cleanFrame = 3;

// Looks at the frames as they are now: a tooth cleaned later is missing from the next call, while
// a clip already held goes on showing its current frame.
std::vector<Clip> teeth(const Visit& visit, int frame)
{
    std::vector<Clip> found = visit["dino/panelTarget"].childrenContaining("Targetl");
    std::erase_if(found, [frame](const Clip& tooth) { return tooth.frame() != frame; });
    return found;
}

/// A finger whose every move is one move of the pointer.
struct Finger {
    // Held by reference, so a Finger must not outlive its visit.
    Visit& visit;
    Point at;
    // Runs on over all calls of brush, so the last move of one call and the first of the next
    // still go to different sides.
    int moved = 0;

    void press(Point point)
    {
        at = point;
        visit.device.turn([&] { visit.stage().press(at); });
    }
    void release()
    {
        visit.device.turn([&] { visit.stage().release(at); });
    }
    /// Moves the brush with its tip over the tooth so many times, a little to and fro.
    void brush(const Clip& tooth, int moves)
    {
        const Clip tip = visit["brush/brushTip"];
        const Point onTooth = tooth["inner1"].rootBounds().centre();
        for (int move = 0; move < moves; ++move) { // Each to another point, or it would be no move.
            // The finger moves by what the tip lacks to reach the tooth: if the tip lies 30 to the
            // left of the finger, the finger ends 30 to the right of the tooth, give or take the
            // 2.
            at = at + (onTooth - tip.rootBounds().centre()) + Point{++moved % 2 == 0 ? -2.0 : 2.0, 0};
            visit.device.turn([&] { visit.stage().move(at); });
            visit.child.wait(20ms); // Moves closer together are one.
        }
    }
};

/// Waits for the brush icon, and takes the brush from it.
Finger takeBrush(Visit& visit)
{
    visit.child.wait(3100ms);
    // The point is empty until press sets it, so press has to come before brush or release.
    Finger finger{visit, {}};
    finger.press(visit["brush3"].toRoot());
    EXPECT_TRUE(visit["brush"].visible());
    return finger;
}

TEST(MonsterTeeth, TwoToFourDirtyTeethHideTheItemsLetterAndTheCleanOnesShowNone)
{
    std::set<std::size_t> counts;
    for (const auto& [item, letter] : {std::pair{"MonsterTeeth_1", "A"}, {"MonsterTeeth_26", "Z"}}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            Visit visit{item, {.seed = seed}};
            const std::vector<Clip> dirty = teeth(visit, dirtyFrame);
            counts.insert(dirty.size());
            for (const Clip& tooth : dirty) {
                EXPECT_EQ(tooth.field("txt").text(), letter);
                // Full strength at the start; brushing lowers this value step by step.
                EXPECT_EQ(tooth["n"].alpha(), 1);
            }
            for (const Clip& tooth : teeth(visit, cleanFrame))
                EXPECT_FALSE(tooth.field("txt").visible());
            // All seven teeth are either dirty or clean, so none starts on a frame in between.
            EXPECT_EQ(dirty.size() + teeth(visit, cleanFrame).size(), 7U);
        }
    }
    // The set is sorted, and each of 2, 3 and 4 has to occur at least once among the twelve
    // visits.
    EXPECT_THAT(counts, ElementsAre(2, 3, 4));
}

/// The game on a fresh copy of the item's movie, with a content number that no item of the catalogs has.
struct UnlistedNumber {
    explicit UnlistedNumber(int number) : visit("MonsterTeeth_1")
    {
        DriverRegistry registry;
        addSpellingDrivers(registry);
        Stage& stage = visit.stage();
        // The copy is placed beside the visit's own movie and the new driver is tied to the copy,
        // so the tests look for clips under this one.
        movie = visit.movie().parent().add(stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie()))));
        // Drops what the visit's own game has already played, so that the sounds left are those of
        // the new driver.
        visit.takeHeard();
        driver = registry.makeGame("ABCGamesASFILES.MonsterTeeth", stage);
        driver->setHome(movie, number);
    }

    std::vector<Clip> dirty() const
    {
        std::vector<Clip> found = movie["dino"]["panelTarget"].childrenContaining("Targetl");
        std::erase_if(found, [](const Clip& tooth) { return tooth.frame() != dirtyFrame; });
        return found;
    }

    // Members are destroyed in reverse order, so the driver goes before the visit that owns its
    // stage. Keep the visit first.
    Visit visit;
    Clip movie;
    std::unique_ptr<Game> driver;
};

TEST(MonsterTeeth, ZedIsZAndANumberOfNoLetterStartsNothing)
{
    UnlistedNumber zed{27};
    // front() needs at least one tooth, so an empty list has to end the test here.
    ASSERT_FALSE(zed.dirty().empty());
    EXPECT_EQ(zed.dirty().front().field("txt").text(), "Z");
    for (const int number : {0, 28}) {
        UnlistedNumber none{number};
        none.visit.child.wait(4s);
        EXPECT_FALSE(none.movie.find("brush3")) << number << ": the scene is never set up";
        EXPECT_THAT(none.visit.takeHeard(), IsEmpty()) << number;
        EXPECT_THAT(none.visit.problems(), IsEmpty()) << number;
    }
}

TEST(MonsterTeeth, ADirtyToothComesCleanOnTheEighteenthMoveThatReachesItEvenAcrossAGrip)
{
    Visit visit{"MonsterTeeth_3"};
    Finger finger = takeBrush(visit);
    const Clip clean = teeth(visit, cleanFrame).front();
    // Strokes on a clean tooth make the brushing sound but never the letter, and they do not count
    // towards the dirty tooth below.
    finger.brush(clean, 5);
    EXPECT_THAT(visit.takeHeard(), AllOf(Contains("brushingsfx"), Not(Contains("C_Voxa"))));

    const Clip tooth = teeth(visit, dirtyFrame).front();
    finger.brush(tooth, 10);
    // Ten moves take 0.45 off the full strength of 1, which is 0.045 a move.
    EXPECT_NEAR(tooth["n"].alpha(), 0.55, 1e-9);
    const Point atRest = visit["dino"].position();
    finger.release();
    // When let go, the brush goes to the dinosaur's position and stays visible there, so the next
    // grip is on the brush itself and not on the icon.
    EXPECT_EQ(visit["brush"].position(), atRest);
    EXPECT_FALSE(visit.sounding("brushingsfx"));

    finger.press(visit["brush"].toRoot());
    // Ten moves before the release and seven now make 17, one too few. Had letting go reset the
    // count, the single move after this would not clean the tooth.
    finger.brush(tooth, 7);
    EXPECT_EQ(tooth.frame(), dirtyFrame);
    EXPECT_EQ(visit.timesHeard("C_Voxa"), 0);
    finger.brush(tooth, 1);
    EXPECT_EQ(tooth.frame(), cleanFrame);
    EXPECT_TRUE(tooth.field("txt").visible());
    EXPECT_EQ(visit.timesHeard("C_Voxa"), 1);
}

TEST(MonsterTeeth, EachCleanedToothSaysTheLetterOnceBeforeTheStarThePraiseAndTheConfetti)
{
    Visit visit{"MonsterTeeth_2", {.seed = 3}};
    // Counted before the play, because by its end no dirty tooth is left to count.
    const std::size_t dirty = teeth(visit, dirtyFrame).size();
    const Clip back = visit.stage().root()["actHome"];
    bool backStayed = true;
    visit.onTurn = [&] { backStayed = backStayed && back.visible() && back.position() == Point{7.68, 7.68}; };
    ASSERT_FALSE(visit.playUntil([] { return false; }));
    EXPECT_TRUE(visit.finished());
    EXPECT_TRUE(backStayed);
    EXPECT_EQ(visit.timesHeard("B_Voxa"), int(dirty));
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
    // Both patterns together must match one sound: a name that ends in "!" or one that starts with
    // a small letter. The letter's own "B_Voxa" fits neither, so it does not disturb the sum.
    EXPECT_EQ(visit.timesHeard("*!_Voxa") + visit.timesHeard("[a-z]*_Voxa"), 1);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

TEST(MonsterTeeth, LeavingDuringTheConfettiSilencesItAndEndsNothing)
{
    Visit visit{"MonsterTeeth_5"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["confity"].visible(); }));
    EXPECT_TRUE(visit.sounding("Cheerkids1"));
    visit.leave();
    // Leaving is not finishing, even when every tooth is clean and the confetti is already
    // falling.
    EXPECT_FALSE(visit.finished());
    EXPECT_FALSE(visit.sounding("Cheerkids1"));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
