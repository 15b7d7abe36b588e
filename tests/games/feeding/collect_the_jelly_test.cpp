/*
 * Taps jellies and follows the dinosaurs that come up to eat them, judging by visibility, frames,
 * positions and sounds. Play is strictly serial: a tap brings one dinosaur out, further taps are
 * dropped until it has sunk, and the next tap brings the other. Tests that eat several jellies
 * therefore wait for the dinosaur to vanish between taps. The last test sets a second game beside
 * a running visit to try numbers that deal nothing.
 */
#include "games/feeding/contract.h"
#include "tests/games/feeding/beside.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(CollectTheJelly, TheHandBlinksEverySecondUntilTheFirstTapAndNeverComesBack)
{
    Visit visit{"collectTheJelly_1"};
    const Clip hand = visit["mainMovieClip/tapHand"];
    std::vector<bool> shown;
    for (int k = 0; k < 4; ++k) {
        // Each sample is taken before its wait, so the four stand for 0, 1, 2 and 3 seconds: on at
        // even seconds, off at odd ones.
        shown.push_back(hand.visible());
        visit.child.wait(1s);
    }
    EXPECT_THAT(shown, ElementsAre(true, false, true, false));
    visit.child.tap(visit["mainMovieClip/jelly3"]);
    // The tap falls at four seconds and the checks at five, six and seven. A hand that went on
    // blinking would be seen at six.
    for (int k = 0; k < 3; ++k) {
        visit.child.wait(1s);
        EXPECT_FALSE(hand.visible()) << k;
    }
}

TEST(CollectTheJelly, TheDinosaursTakeTurnsEachWithItsLaughAndTapsWaitUntilTheOneOutHasSunk)
{
    for (const auto& [item, voice] :
         {std::pair{"collectTheJelly_1", "orange_Voxa"}, {"collectTheJelly_2", "black_Voxa"}}) {
        Visit visit{item};
        Child& child = visit.child;
        const Clip dino1 = visit["mainMovieClip/dino1"];
        const Clip dino2 = visit["mainMovieClip/dino2"];
        const std::vector<Clip> jellies = child.seen("jelly*");
        // An assertion rather than an expectation, because the indexes below would run past a
        // shorter list.
        ASSERT_THAT(jellies, SizeIs(6));
        visit.takeHeard();

        child.tap(jellies[0]);
        EXPECT_TRUE(dino1.visible() && !dino2.visible()) << item;
        // One tap goes to an untouched jelly and one to the jelly being eaten. That jellies[1] is
        // still visible after the dinosaur has sunk shows that its tap was dropped, not kept for
        // later.
        child.tap(jellies[1]);
        child.tap(jellies[0]);
        EXPECT_FALSE(dino2.visible()) << "a tap while a dinosaur is out is ignored: " << item;
        ASSERT_TRUE(child.waitUntil([&] { return !dino1.visible(); })) << item;
        EXPECT_FALSE(jellies[0].visible()) << item;
        EXPECT_TRUE(jellies[1].visible()) << item;
        EXPECT_THAT(visit.takeHeard(), ElementsAre("tonugueclickup", voice, "SfxWindChime4", "Sc4 Game purple laugh"))
            << item;

        child.tap(jellies[0]);
        EXPECT_FALSE(dino1.visible() || dino2.visible()) << "an eaten jelly takes no tap: " << item;
        // The tap on the eaten jelly must not use up a turn either, so it is still the second
        // dinosaur that answers here.
        child.tap(jellies[1]);
        EXPECT_TRUE(dino2.visible()) << item;
        ASSERT_TRUE(child.waitUntil([&] { return !dino2.visible(); })) << item;
        EXPECT_THAT(visit.takeHeard(), Contains("Sc4 Game green laugh")) << item;
        child.tap(jellies[2]);
        EXPECT_TRUE(dino1.visible()) << item;
    }
}

/// Once the dinosaur is up, the jelly goes into its mouth in a second, keeping its size, and only there shrinks
/// away, in a fifth of one.
TEST(CollectTheJelly, TheJellyGoesIntoTheMouthAndOnlyThereShrinksAway)
{
    Visit visit{"collectTheJelly_1"};
    Child& child = visit.child;
    const Clip jelly = visit["mainMovieClip/jelly2"];
    const Clip dino = visit["mainMovieClip/dino1"];
    const double size = jelly.scaleX();
    const double from = jelly.position().y;
    child.tap(jelly);
    ASSERT_TRUE(child.waitUntil([&] { return dino.frame() >= feeding::jelly::risen; }));
    const double mouth = dino.position().y;
    // Counted from the risen dinosaur, the checks fall at 500, 1100 and 1300 ms: halfway along the
    // one-second path, halfway through the 200 ms of shrinking, and after the end of both at 1200
    // ms.
    child.wait(500ms);
    EXPECT_DOUBLE_EQ(jelly.scaleX(), size) << "on its way";
    EXPECT_GT(std::abs(jelly.position().y - from), 1);
    EXPECT_GT(std::abs(jelly.position().y - mouth), 1);
    child.wait(600ms);
    EXPECT_NEAR(jelly.position().y, mouth, 0.5);
    EXPECT_LT(jelly.scaleX(), size);
    EXPECT_TRUE(jelly.visible()) << "still shrinking";
    child.wait(200ms);
    EXPECT_FALSE(jelly.visible());
}

TEST(CollectTheJelly, TheConfettiComesOnlyOnceTheLastDinosaurHasSunk)
{
    Visit visit{"collectTheJelly_1"};
    Child& child = visit.child;
    const Clip confity = visit["confity"];
    const auto out = [&] { return visit["mainMovieClip/dino1"].visible() || visit["mainMovieClip/dino2"].visible(); };
    for (const Clip& jelly : child.seen("jelly*")) {
        EXPECT_FALSE(confity.visible());
        child.tap(jelly);
        // Without this check a tap that brought nobody out would pass unnoticed, since the wait
        // below would be met at once.
        ASSERT_TRUE(out());
        ASSERT_TRUE(child.waitUntil([&] { return !out(); }));
    }
    EXPECT_TRUE(confity.visible());
    EXPECT_FALSE(visit.finished());
    ASSERT_TRUE(child.waitUntil([&] { return visit.finished(); }));
    EXPECT_TRUE(confity.visible()) << "it stays until the host takes the game down";
}

/// The jellies have no colour for such a number: the scene and its music stay, and the host's buttons lead out.
TEST(CollectTheJelly, ANumberWithoutAColourDealsNoJelly)
{
    Visit visit{"collectTheJelly_1"};
    // These are the numbers on either side of 1 and 2, which the tests above play.
    for (const int number : {0, 3}) {
        const Beside other{visit, feeding::jelly::key, number};
        const Clip scene = other.movie["mainMovieClip"];
        EXPECT_EQ(scene["jelly1"].frame(), 1) << number;
        EXPECT_FALSE(scene["tapHand"].visible()) << number;
        visit.child.tap(scene["jelly1"]);
        // Two seconds give a dinosaur time to come up, so its absence is not just a check made too
        // early.
        visit.child.wait(2s);
        EXPECT_FALSE(scene["dino1"].visible()) << number;
    }
}

} // namespace
} // namespace zunto
