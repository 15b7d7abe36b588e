/*
 * Plays the sight word fishing game on a simulated device: how the fish swim, how the hook is held
 * and let go, and how a game is won or lost. The word asked for is read from the prompt and
 * compared with the text on each fish, which gives the tests a right or a wrong fish at will. A
 * catch is staged by placing the fish first and then dragging the hook onto it. Counts of sounds
 * and the screens shown tell how the catch was judged.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;

std::string asked(const Visit& visit)
{
    const std::string prompt = visit["bg/ques"].field("question").text();
    // Keeps what follows the first colon and blank: in "Fish the word: cat" the colon is at 13, so
    // the text from 15 on is "cat". The prompt has to contain that separator.
    return prompt.substr(prompt.find(": ") + 2);
}

Clip fish(const Visit& visit, int k)
{
    return visit.movie().child("fish", k);
}

/// A fish in play that does not bear the word asked for.
Clip wrongFish(const Visit& visit)
{
    for (int k = 1; k <= 3; ++k)
        if (fish(visit, k).visible() && fish(visit, k).field("txt").text() != asked(visit))
            return fish(visit, k);
    // An empty clip stands for no such fish, so a caller has to test the result before using it.
    return {};
}

/// Takes the hook and lets it go over the fish, which stands still for it.
void catchWith(Visit& visit, const Clip& caught)
{
    const Clip hook = visit["boat/pnt2"];
    // A fifth of the screen's height, 153.6, below the hook, so that the hook has to be dragged to
    // reach the fish. The sum is in root coordinates and is converted for the fish's parent.
    const Point below = caught.parent().fromRoot(hook.rootBounds().centre() + Point{0, 0.2 * 768});
    caught.moveTo(below);
    visit.child.dragOnto(hook, caught);
}

TEST(LetsGoFishing, AGameAsksThreeDifferentSightWordsOfTheFishAndTheMiddleOneSwimsTheOtherWay)
{
    std::set<std::string> asked3;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        Visit visit{"LetsGoFishing", {.seed = seed}};
        std::set<std::string> labels;
        for (int k = 1; k <= 3; ++k)
            labels.insert(fish(visit, k).field("txt").text());
        // The set drops repeats, so three entries mean three different words.
        EXPECT_EQ(labels.size(), 3U);
        EXPECT_TRUE(labels.contains(asked(visit)));
        for (int k = 4; k <= 6; ++k)
            EXPECT_LT(fish(visit, k).y(), 0) << "only three fish are in play";
        // The sign of the body's horizontal scale tells which way a fish faces; the size of the
        // scale does not matter.
        const auto facing = [&](int k) { return fish(visit, k)["body"].scaleX() > 0; };
        EXPECT_EQ(facing(1), facing(3));
        EXPECT_NE(facing(1), facing(2));
        EXPECT_THAT(visit.takeHeard(), Contains("Fish the word"));
        visit.child.wait(3s);
        // The word itself is spoken once within three seconds of the prompt, not repeated.
        EXPECT_EQ(visit.timesHeard(asked(visit)), 1);
    }
}

TEST(LetsGoFishing, AFishSwimsWithinTheScreenAndATappedOneDartsToItsEdgeAndTurns)
{
    Visit visit{"LetsGoFishing", {.seed = 2}};
    const Clip swimmer = fish(visit, 1);
    const double width = 1024;
    bool within = true;
    // Checked throughout the swim, since a fish that left and came back would look right at the
    // end.
    visit.onTurn = [&] { within = within && swimmer.x() >= 0 && swimmer.x() <= width; };
    visit.child.wait(20s);
    EXPECT_TRUE(within);

    // Noted before the tap, because the dart turns the fish and the edge it made for depends on
    // the old direction.
    const bool right = swimmer["body"].scaleX() > 0;
    visit.child.tap(swimmer);
    visit.child.wait(1s);
    EXPECT_NE(swimmer["body"].scaleX() > 0, right) << "it turned at the edge ahead";
    // A fish turns when its side meets the edge: one 200 wide that swam to the right turns near x
    // = 924. The margin of 153.6 allows for the way it has swum back since.
    EXPECT_NEAR(swimmer.x(), right ? width - swimmer.width() / 2 : swimmer.width() / 2, 0.2 * 768);
}

TEST(LetsGoFishing, ThreeWrongCatchesLoseTheGameAndTheHookCannotBeTakenOnItsWayBack)
{
    Visit visit{"LetsGoFishing", {.seed = 3}};
    const Clip hook = visit["boat/pnt2"];
    for (int wrong = 1; wrong <= 3; ++wrong) {
        // Time for the hook to come home from the last catch, as it cannot be taken on the way.
        visit.child.wait(2s);
        const Clip bad = wrongFish(visit);
        ASSERT_TRUE(bad);
        catchWith(visit, bad);
        EXPECT_EQ(visit.timesHeard("UhohLady1"), wrong);
        EXPECT_TRUE(visit["wrongScreen"].visible());
        if (wrong == 1) {
            EXPECT_TRUE(visit.child.waitUntil([&] { return bad.x() < 0 || bad.x() > 1024; }, 2s)) << "it flees";
            EXPECT_TRUE(visit.child.waitUntil([&] { return bad.x() > 0 && bad.x() < 1024; }, 5s)) << "and comes back";
        }
    }
    EXPECT_EQ(visit.timesHeard("CryingBaby5"), 0) << "the crying waits for the hook";
    visit.child.press(hook);
    visit.child.moveTo({900, 700});
    // The distances across and down are added; a hook that followed the finger would bring the sum
    // close to 0.
    EXPECT_GT(std::abs(hook.toRoot().x - 900) + std::abs(hook.toRoot().y - 700), 100) << "it is not taken";
    visit.child.release();
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit["lose"].visible(); }));
    EXPECT_EQ(visit.timesHeard("CryingBaby5"), 1);
    EXPECT_EQ(visit.timesHeard("oops try again"), 1);
    EXPECT_EQ(visit.timesHeard("Whistle18"), 0);

    visit.takeHeard();
    visit.child.tap(visit["lose/replaybtn"]);
    EXPECT_THAT(visit.takeHeard(), AllOf(Contains("Sfx pick"), Contains("Fish the word")));
    EXPECT_FALSE(visit["lose"].visible());
    EXPECT_TRUE(visit["boat"].visible());
    visit.child.wait(5s);
    // This count goes on across the replay, so 1 means that the new game has not cried.
    EXPECT_EQ(visit.timesHeard("CryingBaby5"), 1) << "once a game";
}

TEST(LetsGoFishing, AHookLetGoAtRestCatchesThereAndThePullFollows)
{
    Visit visit{"LetsGoFishing", {.seed = 5}};
    visit.child.wait(3s);
    const Clip hook = visit["boat/pnt2"];
    Clip right;
    for (int k = 1; k <= 3; ++k)
        if (fish(visit, k).field("txt").text() == asked(visit))
            right = fish(visit, k);
    const Point rest = hook.position();
    // The fish is put right under the resting hook, so a tap without any drag is a catch.
    right.moveTo(right.parent().fromRoot(hook.rootBounds().centre()));
    visit.child.tap(hook);
    EXPECT_EQ(hook.position(), rest);
    EXPECT_FALSE(right.visible());
    // The fish vanishes at once but the pull comes a little later, hence the wait.
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard("Whistle18") == 1; }, 2s));
    EXPECT_TRUE(visit["aniBoat"].visible());
}

TEST(LetsGoFishing, AHookLetGoOverTheBackButtonStillGoesHome)
{
    Visit visit{"LetsGoFishing"};
    const Clip hook = visit["boat/pnt2"];
    const Point rest = hook.position();
    visit.child.press(hook);
    visit.child.moveOnto(visit.stage().root()["actHome"]);
    visit.child.release();
    EXPECT_TRUE(visit.child.waitUntil([&] { return hook.position() == rest; }, 2s));
    // The finger is already up, so this move would shift the hook only if the grip had not ended
    // over the button.
    visit.child.moveTo({500, 500});
    EXPECT_EQ(hook.position(), rest) << "it no longer follows the finger";
    EXPECT_FALSE(visit.over()) << "nor was it a tap on the button";
}

TEST(LetsGoFishing, ThreeRightCatchesEndTheGameOnceWithTheFinale)
{
    Visit visit{"LetsGoFishing"};
    // The condition never holds, so a false result is the expected one: the play went on to the
    // end of the game.
    ASSERT_FALSE(visit.playUntil([] { return false; }));
    EXPECT_TRUE(visit.finished());
    EXPECT_EQ(visit.timesHeard("Whistle18"), 3);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_EQ(visit["aniBoat"].frame(), 4);
    EXPECT_FALSE(visit["boat"].visible());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
