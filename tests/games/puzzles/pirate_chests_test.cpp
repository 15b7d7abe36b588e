/*
 * Plays the pirate's sorting game, in which word cards are dragged to a chest for verbs or one for
 * adjectives. The helpers read the word on a card and work out its chest from the verb list, so
 * the tests fit whatever was dealt. The pirate's frame serves as the sign of how a drop was judged
 * and of when a round may end. The tests go from single drops through the deal and one round to a
 * whole visit.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::chests;

// Only the verb list is consulted: a word that is not on it counts as an adjective, and one on
// both lists would count as a verb.
bool isVerb(std::string_view text)
{
    return std::ranges::find(verbWordList, text) != verbWordList.end();
}

// Cards are numbered from 1, so card n stands at index n - 1 of the result.
std::vector<Clip> cardsOf(const Visit& visit)
{
    std::vector<Clip> all;
    for (int n = 1; n <= cards; ++n)
        all.push_back(visit.movie()[scene].child(card, n));
    return all;
}

std::string wordOn(const Clip& each)
{
    return each.field(word).text();
}

Clip chestFor(const Visit& visit, const Clip& each)
{
    return visit.movie()[scene][isVerb(wordOn(each)) ? verbChest : adjectiveChest];
}

TEST(PirateChests, AWrongChestFrownsACardLetGoElsewhereOnlyGoesBack)
{
    Visit visit{key};
    // Spelled out in full because the local variable hides the constant of the same name in its
    // own initialiser.
    const Clip pirate = visit.movie()[scene][puzzles::chests::pirate];
    const std::vector<Clip> all = cardsOf(visit);
    // Dereferenced without a check for the end, which relies on the deal having adjectives; the
    // next test checks that there are four.
    const Clip adjective = *std::ranges::find_if(all, [](const Clip& each) { return !isVerb(wordOn(each)); });
    const Point home = adjective.position();
    visit.takeHeard();

    visit.child.dragOnto(adjective, visit.movie()[scene][verbChest]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("UhohLady1"));
    // Frame 1 is the pirate at rest, 2 his cheer and 3 his frown.
    EXPECT_EQ(pirate.frame(), 3);
    EXPECT_EQ(adjective.position(), home);
    EXPECT_TRUE(adjective.visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return pirate.frame() == 1; })) << "the frown ends by itself";

    visit.child.dragOnto(adjective, all[adjective == all[0] ? 1 : 0]); // Among the cards, away from the chests.
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    EXPECT_EQ(pirate.frame(), 1);
    EXPECT_EQ(adjective.position(), home);

    const std::string text = wordOn(adjective);
    visit.child.dragOnto(adjective, visit.movie()[scene][adjectiveChest]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre(text + "_Voxa"));
    EXPECT_EQ(pirate.frame(), 2);
    EXPECT_FALSE(adjective.visible());
    EXPECT_TRUE(visit.movie()[scene][adjectiveChest][star].visible());
}

TEST(PirateChests, EachRoundDealsFourVerbsAndFourDifferentAdjectives)
{
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
        Visit visit{key, {.seed = seed}};
        std::set<std::string> verbs;
        std::set<std::string> adjectives;
        // A set drops repeats, so a word dealt twice would leave 3 and not 4.
        for (const Clip& each : cardsOf(visit))
            (isVerb(wordOn(each)) ? verbs : adjectives).insert(wordOn(each));
        EXPECT_EQ(verbs.size(), 4U) << seed;
        EXPECT_EQ(adjectives.size(), 4U) << seed << ": \"short\" is dealt once at most";
    }
}

TEST(PirateChests, ARoundIsWonWhenTheCheerForItsLastCardEnds)
{
    Visit visit{key};
    const Clip pirate = visit.movie()[scene][puzzles::chests::pirate];
    for (const Clip& each : cardsOf(visit))
        visit.child.dragOnto(each, chestFor(visit, each));
    // Right after the last drop the cheer is still on, so neither the victory nor its sound may
    // have come.
    EXPECT_EQ(pirate.frame(), 2);
    EXPECT_FALSE(visit.movie()[victory].visible());
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 0);
    ASSERT_TRUE(visit.child.waitUntil([&] { return pirate.frame() == 1; }));
    EXPECT_TRUE(visit.movie()[victory].visible());
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
}

TEST(PirateChests, AVisitIsThreeRoundsWithOneInstructionAndEndsOnce)
{
    Visit visit{key};
    ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("sort them correctly_Voxa"), 1);
    // The chime counts the rounds won, while the instruction and the final cheer are heard once in
    // the whole visit.
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), rounds);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
