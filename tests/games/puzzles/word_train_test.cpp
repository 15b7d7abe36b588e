/*
 * Puts the verb train and the noun train through the same checks, driven by a small table that
 * gives each train its key, instruction and word lists. Most behaviour is tested by looping over
 * that table with a new visit for each train, while two tests of letting go and leaving use the
 * noun train alone. The helpers look up boxes and wagons by the words and clips on show at the
 * moment of the call, so a test must wait for the train before it loads anything.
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

/// The two trains run on one engine, with their own words.
struct Train {
    const char* key;
    // The name of the sound that must be heard exactly once in a visit.
    const char* instruction;
    WordList kind; ///< What the wagons take.
    WordList others; ///< What the other boxes show.
};

const Train verbs{verbKey, verbInstruction, verbWordList, shortNounWordList};
const Train nouns{nounKey, nounInstruction, nounWordList, WrongWordsArray};
// Holds copies, so both trains have to be defined above it.
const Train trains[] = {verbs, nouns};

bool isOf(WordList list, std::string_view word)
{
    return std::ranges::find(list, word) != list.end();
}

std::string wordOn(const Clip& box)
{
    // Serves the wagons' slots as well as the boxes, as both carry the same text field.
    return box.field(cardGames::text).text();
}

std::vector<Clip> boxesOf(const Visit& visit)
{
    // Includes hidden boxes; callers that need one to drag must check that it is visible.
    return visit.movie()[row].childrenContaining(cardGames::card);
}

std::vector<Clip> slotsOf(const Visit& visit)
{
    return visit.movie()[engine].childrenContaining(slot);
}

// Passing false asks for a box that the wagons must refuse. A visible match has to exist, because
// the result of the search is dereferenced directly.
Clip boxWhere(const Visit& visit, const Train& train, bool ofTheKind)
{
    const std::vector<Clip> all = boxesOf(visit);
    return *std::ranges::find_if(
        all, [&](const Clip& box) { return box.visible() && isOf(train.kind, wordOn(box)) == ofTheKind; });
}

/// Until the train has stopped and the boxes can be taken.
void waitForTheTrain(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie()[row].showing(); }));
    visit.child.wait(300ms);
}

void load(Visit& visit, const Clip& box, const Clip& into)
{
    visit.child.dragTo(box, into.rootBounds().centre());
}

TEST(WordTrains, AnyEmptyWagonTakesAWordOfTheKindInItsLookAndAnythingElseGoesBack)
{
    for (const Train& train : trains) {
        SCOPED_TRACE(train.key);
        Visit visit{train.key};
        waitForTheTrain(visit);
        const Clip monster = visit.movie()[engine][train::monster];
        const std::vector<Clip> slots = slotsOf(visit);
        // Drops the instruction and other opening sounds, so that the exact lists below hold one
        // drop each.
        visit.takeHeard();

        const Clip other = boxWhere(visit, train, false);
        const Point home = other.position();
        load(visit, other, slots[0]);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1"));
        EXPECT_EQ(monster.label(), frowns);
        EXPECT_EQ(other.position(), home);
        EXPECT_FALSE(slots[0].visible());

        const Clip right = boxWhere(visit, train, true);
        // Word and look are noted before the drop, to be compared with what the wagon shows
        // afterwards.
        const std::string word = wordOn(right);
        const int look = right.frame();
        load(visit, right, slots[2]);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", word + "_Voxa"));
        EXPECT_EQ(monster.label(), cheers);
        EXPECT_TRUE(slots[2].visible());
        EXPECT_EQ(slots[2].frame(), look);
        EXPECT_EQ(wordOn(slots[2]), word);
        EXPECT_FALSE(right.visible());

        const Clip another = boxWhere(visit, train, true);
        // The word is of the right kind this time, so only the full wagon can be the reason for
        // the refusal.
        load(visit, another, slots[2]);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1")) << "a full wagon takes no more";
        EXPECT_TRUE(another.visible());
        ASSERT_TRUE(visit.child.waitUntil([&] { return monster.frame() == 1; })) << "the monster comes back to rest";
    }
}

TEST(WordTrains, EachRowShowsThreeWordsOfTheKindAndTheOthersFromItsOwnList)
{
    // The verbs' others are nouns, so that no verb is ever refused as one; the nouns' are helping verbs.
    for (const Train& train : trains) {
        for (const std::uint64_t seed : {1, 2, 3, 4, 5, 6}) {
            Visit visit{train.key, {.seed = seed}};
            int ofTheKind = 0;
            for (const Clip& box : boxesOf(visit)) {
                const std::string word = wordOn(box);
                // The train's own kind is tested first. A word found in both lists therefore
                // counts as one of the kind, and dealing it among the others would push the count
                // from three to four and fail the test.
                if (isOf(train.kind, word))
                    ++ofTheKind;
                else
                    EXPECT_TRUE(isOf(train.others, word)) << train.key << " " << seed << " " << word;
            }
            EXPECT_EQ(ofTheKind, loads) << train.key << " " << seed;
        }
    }
}

TEST(WordTrains, EveryRoundsRowComesWithAllSixBoxes)
{
    for (const Train& train : trains) {
        SCOPED_TRACE(train.key);
        Visit visit{train.key};
        waitForTheTrain(visit);
        // Each load hides its box, so the next lookup yields another one until all three wagons
        // are full.
        for (const Clip& empty : slotsOf(visit))
            load(visit, boxWhere(visit, train, true), empty);
        EXPECT_TRUE(visit.movie()[victory].visible()) << "the victory starts with the third word";
        const Clip leaving = visit.movie()[rowMoving];
        EXPECT_TRUE(leaving.visible());
        int crates = 0;
        // Only boxes left behind are visible: 6 - 3 = 3 crates.
        for (const Clip& box : leaving.childrenContaining(cardGames::card))
            crates += box.visible() && box.frame() == crate;
        EXPECT_EQ(crates, boxes - loads) << "the loaded boxes leave on the train";

        // Before rowArrives the moving row is bringing the next train in, and boxes hidden by the
        // last round must show again.
        ASSERT_TRUE(visit.child.waitUntil([&] { return leaving.visible() && leaving.frame() < rowArrives; }));
        for (const Clip& box : leaving.childrenContaining(cardGames::card))
            EXPECT_TRUE(box.visible()) << box.name();
    }
}

TEST(WordTrains, ABoxLetGoOutsideTheWindowGoesBackAndCanBeTakenAgain)
{
    const Train& train = nouns;
    Visit visit{train.key};
    waitForTheTrain(visit);
    const Clip right = boxWhere(visit, train, true);
    const Point home = right.position();
    const Point grip = right.rootBounds().centre();
    visit.takeHeard();
    // The raw device is used here because the release has to happen at a chosen point outside the
    // window.
    visit.device.press(grip);
    visit.device.move({grip.x, grip.y + 200});
    // 300 below the lower edge of the stage, whatever its height.
    visit.device.release({grip.x, visit.stage().size().height + 300});
    // A box that was still held would follow this move and leave its home.
    visit.device.move({grip.x + 300, grip.y});
    EXPECT_EQ(right.position(), home) << "it no longer follows the finger";
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1"));

    const std::string word = wordOn(right);
    // The refused drop must leave both the box and the first wagon usable.
    load(visit, right, slotsOf(visit)[0]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", word + "_Voxa"));
}

TEST(WordTrains, AVisitIsThreeTrainsOfThreeWordsAndEndsOnce)
{
    for (const Train& train : trains) {
        SCOPED_TRACE(train.key);
        Visit visit{train.key};
        ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
        EXPECT_EQ(visit.timesHeard(train.instruction), 1);
        int spoken = 0;
        // Cutting the five characters of "_Voxa" leaves the bare word, so "dog_Voxa" is looked up
        // as "dog". The ending is checked first, which guarantees that there are five characters
        // to cut.
        for (const std::string& heard : visit.heard())
            spoken += heard.ends_with("_Voxa") && isOf(train.kind, heard.substr(0, heard.size() - 5));
        // Counted over the whole visit: three rounds of three loads give nine.
        EXPECT_EQ(spoken, cardGames::rounds * loads);
        EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
        EXPECT_TRUE(visit.movie()[cardGames::dimmer].visible());
        EXPECT_THAT(visit.problems(), IsEmpty());
    }
}

TEST(WordTrains, LeavingAsTheTrainRollsOutLeavesNothingBehind)
{
    const Train& train = nouns;
    Visit visit{train.key};
    waitForTheTrain(visit);
    for (const Clip& empty : slotsOf(visit))
        load(visit, boxWhere(visit, train, true), empty);
    // The victory is up once the third wagon is loaded, so its disappearance marks the moment the
    // train rolls out. Leaving right then catches the change of rounds halfway.
    ASSERT_TRUE(visit.child.waitUntil([&] { return !visit.movie()[victory].visible(); }));
    visit.leave();
    EXPECT_THAT(visit.problems(), IsEmpty());
    EXPECT_FALSE(visit.wentOn());
}

} // namespace
} // namespace zunto
