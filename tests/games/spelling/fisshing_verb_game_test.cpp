/*
 * Plays the verb fishing game on a simulated device and checks the dealing, the hints for an idle
 * player and what a catch does. The words on the fish are sorted by the shared verb list, which
 * tells the tests what to catch without asking the game. Catches are staged: fish are moved under
 * the resting hook, or out of its way, and the hook is tapped. Right and wrong catches are then
 * told apart by the sounds counted.
 */
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zunto {
namespace {

using namespace testing;

constexpr std::string_view instruction = "daze rud oredu_Voxa";

Clip fish(const Visit& visit, int k)
{
    return visit.movie().child("fish", k);
}

bool isVerb(const std::string& word)
{
    // Membership of the shared list decides, so a word that can be both noun and verb counts as a
    // verb if it is listed.
    return std::ranges::find(verbWordList, word) != verbWordList.end();
}

/// The fish in play, the verb's first.
std::vector<Clip> byKind(const Visit& visit)
{
    std::vector<Clip> found{fish(visit, 1), fish(visit, 2), fish(visit, 3)};
    // A stable partition keeps the nouns in the order of their fish: with the verb on fish 2 the
    // result is fish 2, 1, 3. Index 0 is the verb only while exactly one is dealt.
    std::ranges::stable_partition(found, [](const Clip& one) { return isVerb(one.field("txt").text()); });
    return found;
}

/// Brings the fish under the hook where it rests, and the others away from it, and lets the hook go there.
void catchAtRest(Visit& visit, const std::vector<Clip>& caught)
{
    const Clip hook = visit["boat/pnt2"];
    // Every fish not named is moved aside, so that none swims into the hook by chance and joins
    // the catch.
    for (int k = 1; k <= 3; ++k)
        if (std::ranges::find(caught, fish(visit, k)) == caught.end())
            fish(visit, k).moveTo({900, 720});
    for (const Clip& one : caught)
        one.moveTo(one.parent().fromRoot(hook.rootBounds().centre()));
    visit.child.tap(hook);
}

TEST(FisshingVerbGame, EachRoundDealsOneVerbAndTwoNounsEvenWhereTheScreenHasNoRoomToSpaceThem)
{
    // Ten dealings on a screen of 1024 by 768, since a single seed could come out right by luck.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        Visit visit{"FisshingVerbGame", {.size = {1024, 768}, .seed = seed}};
        const std::vector<Clip> dealt = byKind(visit);
        EXPECT_TRUE(isVerb(dealt[0].field("txt").text()));
        EXPECT_FALSE(isVerb(dealt[1].field("txt").text()));
        EXPECT_FALSE(isVerb(dealt[2].field("txt").text()));
        EXPECT_FALSE(visit["bg/ques"].field("question").visible()) << "the verb is never shown";
        EXPECT_EQ(visit["bg/ques"].field("question").text(), dealt[0].field("txt").text());
    }
}

TEST(FisshingVerbGame, UntouchedTheHookBobsTheHandPointsAndTheInstructionComesBack)
{
    Visit visit{"FisshingVerbGame"};
    const Clip hook = visit["boat/pnt2"];
    EXPECT_TRUE(visit["handDrag"].visible());
    // y grows downwards, so the lowest point is the largest y and the highest the smallest.
    double lowest = hook.y();
    double highest = hook.y();
    visit.onTurn = [&] {
        lowest = std::max(lowest, hook.y());
        highest = std::min(highest, hook.y());
    };
    visit.child.wait(30s);
    EXPECT_GT(lowest - highest, 20);
    EXPECT_TRUE(visit["handDrag"].visible());
    EXPECT_TRUE(visit["Panel"].visible());
    EXPECT_GE(visit.timesHeard(instruction), 4);

    // A mere press and release on the hook is enough to hide the hand and stop the bobbing.
    visit.child.press(hook);
    visit.child.release();
    EXPECT_FALSE(visit["handDrag"].visible());
    const double y = hook.y();
    visit.child.wait(2s);
    EXPECT_EQ(hook.y(), y) << "the bob is over";
}

TEST(FisshingVerbGame, TheVerbWinsOverANounOnTheSameHookAndTwoNounsBothFleeAndReturn)
{
    Visit visit{"FisshingVerbGame", {.seed = 2}};
    visit.child.wait(1s);
    std::vector<Clip> dealt = byKind(visit);
    catchAtRest(visit, {dealt[1], dealt[2]});
    // Both nouns hang on one tap, and each brings its own sound.
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 2);
    std::array<bool, 2> fled{};
    std::array<bool, 2> back{};
    visit.onTurn = [&] {
        for (std::size_t k = 0; k < 2; ++k) {
            const double x = dealt[k + 1].x();
            fled[k] = fled[k] || x < 0 || x > 1024;
            // A fish counts as back only after it has been seen beyond the edge. Without that, one
            // that has not yet left would pass at once. The nouns stand at 1 and 2 in the dealt
            // list, hence k + 1.
            back[k] = back[k] || (fled[k] && x > 0 && x < 1024);
        }
    };
    EXPECT_TRUE(visit.child.waitUntil([&] { return back[0] && back[1]; }, 15s)) << "both fled and came back";
    visit.onTurn = {};
    EXPECT_EQ(visit.timesHeard("Whistle18"), 0);

    const std::string verb = dealt[0].field("txt").text();
    // The noun is named first and lies on the same spot, yet the verb is taken; the count of wrong
    // catches stays at 2.
    catchAtRest(visit, {dealt[1], dealt[0]});
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 2);
    EXPECT_EQ(visit.timesHeard(verb + "_Voxa"), 1);
    EXPECT_TRUE(visit["victoryAnimation"].visible());
    EXPECT_EQ(visit.timesHeard("Whistle18"), 1) << "pulled at once from the hook's rest";
}

TEST(FisshingVerbGame, ThreeRightCatchesEndItAndOnlyTheFirstRoundTeaches)
{
    Visit visit{"FisshingVerbGame", {.seed = 4}};
    int handAfterTheFirst = 0;
    visit.onTurn = [&] {
        // The first whistle marks the first right catch, so every turn counted here would be a
        // hand shown after the teaching round.
        if (visit.timesHeard("Whistle18") > 0 && visit["handDrag"].visible())
            ++handAfterTheFirst;
    };
    for (int round = 1; round <= 3; ++round) {
        visit.child.wait(2s);
        // Read anew in each round, as the words change with the dealing.
        std::vector<Clip> dealt = byKind(visit);
        // One wrong catch before the right one in each round makes the three counted at the end,
        // and shows that mistakes do not stop the game from being won.
        catchAtRest(visit, {dealt[1]});
        catchAtRest(visit, {dealt[0]});
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard("Whistle18") == round; }));
        EXPECT_TRUE(visit["Panel"].visible());
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_EQ(handAfterTheFirst, 0);
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 3);
    EXPECT_EQ(visit.timesHeard("LaughCartoon7"), 1);
    EXPECT_GE(visit.timesHeard("Boing1"), 1);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
