/*
 * Plays the verb train as a child who drags word boxes from a row onto the wagons behind an
 * engine. The helpers search the row and the engine afresh at each call, and a box counts as a
 * verb when its word is in the verb list. Tests that load wagons by hand first wait for the train
 * to stop, then compare the sounds, the monster's label and the clips after each drop.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles;
using namespace puzzles::train;

bool isVerb(std::string_view word)
{
    return std::ranges::find(verbWordList, word) != verbWordList.end();
}

std::string wordOn(const Clip& box)
{
    return box.field(cardGames::text).text();
}

std::vector<Clip> boxesOf(const Visit& visit)
{
    return visit.movie()[row].childrenContaining(cardGames::card);
}

std::vector<Clip> slotsOf(const Visit& visit)
{
    return visit.movie()[engine].childrenContaining(slot);
}

// Loaded boxes are hidden, so repeated calls move on to boxes still in the row. At least one
// visible box of the wanted sort must be left, since the search result is dereferenced directly.
Clip boxWhere(const Visit& visit, bool verb)
{
    const std::vector<Clip> all = boxesOf(visit);
    return *std::ranges::find_if(all, [&](const Clip& box) { return box.visible() && isVerb(wordOn(box)) == verb; });
}

/// Until the train has stopped and the boxes can be taken.
void waitForTheTrain(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[row].showing(); }));
    visit.child.wait(300ms);
}

void load(Visit& visit, const Clip& box, const Clip& into)
{
    // An empty wagon's slot is not visible, but its bounds still give the place to drop on.
    visit.child.dragTo(box, into.rootBounds().centre());
}

TEST(VerbTrain, AnyEmptyWagonTakesAVerbInItsLookAndAnythingElseGoesBack)
{
    Visit visit{key};
    waitForTheTrain(visit);
    const Clip monster = visit.movie()[engine][train::monster];
    const std::vector<Clip> slots = slotsOf(visit);
    // Empties the list, instruction included, so that each check below sees exactly the sounds of
    // one drop.
    visit.takeHeard();

    const Clip noun = boxWhere(visit, false);
    const Point home = noun.position();
    load(visit, noun, slots[0]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1"));
    EXPECT_EQ(monster.label(), frowns);
    EXPECT_EQ(noun.position(), home);
    EXPECT_FALSE(slots[0].visible());

    const Clip verb = boxWhere(visit, true);
    const std::string word = wordOn(verb);
    const int look = verb.frame();
    // The third wagon is filled first, which shows that the order of loading is free.
    load(visit, verb, slots[2]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", word + "_Voxa"));
    EXPECT_EQ(monster.label(), cheers);
    EXPECT_TRUE(slots[2].visible());
    EXPECT_EQ(slots[2].frame(), look);
    EXPECT_EQ(wordOn(slots[2]), word);
    EXPECT_FALSE(verb.visible());

    const Clip another = boxWhere(visit, true);
    load(visit, another, slots[2]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1")) << "a full wagon takes no more";
    EXPECT_TRUE(another.visible());
}

TEST(VerbTrain, TheDistractorsAreNounsSoNoVerbIsEverRefused)
{
    for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
        Visit visit{key, {.seed = seed}};
        int verbs = 0;
        // The words are already dealt when the visit opens, so there is no need to wait for the
        // train.
        for (const Clip& box : boxesOf(visit)) {
            const std::string word = wordOn(box);
            if (isVerb(word))
                ++verbs;
            else
                EXPECT_THAT(shortNounWordList, Contains(word)) << seed;
        }
        EXPECT_EQ(verbs, train::verbs) << seed;
    }
}

TEST(VerbTrain, EveryRoundsRowComesWithAllSixBoxes)
{
    Visit visit{key};
    waitForTheTrain(visit);
    // The slots are listed once, while a new visible verb is looked up for each of them.
    for (const Clip& empty : slotsOf(visit))
        load(visit, boxWhere(visit, true), empty);
    EXPECT_TRUE(visit.movie()[victory].visible()) << "the victory starts with the third verb";
    const Clip leaving = visit.movie()[rowMoving];
    EXPECT_TRUE(leaving.visible());
    int crates = 0;
    // A loaded box is hidden and drops out of the count: six boxes less three verbs leave three
    // crates.
    for (const Clip& box : leaving.childrenContaining(cardGames::card))
        crates += box.visible() && box.frame() == crate;
    EXPECT_EQ(crates, boxes - train::verbs) << "the loaded boxes leave on the train";

    // The same moving row brings in the next train. Frames before rowArrives belong to that ride,
    // when the boxes hidden by loading must be back.
    ASSERT_TRUE(visit.child.waitUntil([&] { return leaving.visible() && leaving.frame() < rowArrives; }));
    for (const Clip& box : leaving.childrenContaining(cardGames::card))
        EXPECT_TRUE(box.visible()) << box.name();
}

TEST(VerbTrain, AVisitIsThreeTrainsOfThreeVerbsAndEndsOnce)
{
    Visit visit{key};
    ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("collect the verbs_Voxa"), 1);
    int spoken = 0;
    // The suffix has five characters, so "run_Voxa" gives "run". Looking the rest up in the verb
    // list keeps other spoken sounds out of the count.
    for (const std::string& heard : visit.heard())
        spoken += heard.ends_with("_Voxa") && isVerb(heard.substr(0, heard.size() - 5));
    // Three rounds of three verbs make nine spoken words.
    EXPECT_EQ(spoken, cardGames::rounds * train::verbs);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_TRUE(visit.movie()[cardGames::dimmer].visible());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
