/*
 * Feeds word cards, then fruits, to two eaters and checks what each accepts, says and shows. A
 * round has two halves: each eater takes one noun, and then a fruit given to the first eater
 * brings the victory animation, after which a new round can begin. The deal varies, so cards looks
 * the words up in the noun list and puts the nouns first; the tests rely on dealt[0] and dealt[1]
 * being nouns and on dealt[2] being none.
 */
#include "games/feeding/contract.h"
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
namespace nc = feeding::nounCards;

bool isNoun(const std::string& word)
{
    return std::ranges::find(nounWordList, word) != nounWordList.end();
}

std::string wordOn(const Clip& card)
{
    return card["idle"]["in1"]["in2"].field("txt").text();
}

/// The four cards, the two nouns first.
std::vector<Clip> cards(Visit& visit)
{
    std::vector<Clip> all;
    for (int k = 1; k <= nc::cards; ++k)
        all.push_back(visit["actMc/baby" + std::to_string(k)]);
    // The partition is stable, so within nouns and others the cards keep their numbering. With
    // nouns on baby2 and baby4 the order is 2, 4, 1, 3.
    std::ranges::stable_partition(all, [](const Clip& card) { return isNoun(wordOn(card)); });
    return all;
}

// An eater keeps its word under afterEating, where a card has idle, so wordOn cannot read it.
std::string fedOn(const Clip& eater)
{
    return eater["afterEating"]["in1"]["in2"].field("txt").text();
}

TEST(FeedFruitsNouns, AVisitDealsSixDifferentNounsAndDistractorsOverThreeRoundsAndEndsOnce)
{
    Visit visit{"FeedFruitsNouns"};
    std::set<std::string> nouns;
    for (int round = 1; round <= nc::rounds; ++round) {
        const std::vector<Clip> dealt = cards(visit);
        EXPECT_TRUE(isNoun(wordOn(dealt[0])) && isNoun(wordOn(dealt[1]))) << round;
        for (const Clip& other : {dealt[2], dealt[3]})
            EXPECT_THAT(WrongWordsArray, Contains(wordOn(other))) << round;
        nouns.insert(wordOn(dealt[0]));
        nouns.insert(wordOn(dealt[1]));
        // This clip lies beyond the four cards that the helper returns, and its word sits where an
        // eater's does.
        EXPECT_TRUE(isNoun(visit["actMc/baby5"]["afterEating"]["in1"]["in2"].field("txt").text()));
        // Either clip may close a round, so both are accepted here.
        ASSERT_TRUE(visit.playUntil(
            [&] { return visit["actMc/victoryAnimation"].visible() || visit["actMc/confity"].visible(); }));
        // The animation must be over before the next pass reads the cards, so that they belong to
        // the new round. If the confetti came instead, this is met at once.
        ASSERT_TRUE(visit.child.waitUntil([&] { return !visit["actMc/victoryAnimation"].visible(); }));
    }
    // Two nouns in each of three rounds make six only if no noun comes twice in the visit, since
    // the set drops repeats.
    EXPECT_THAT(nouns, SizeIs(6));
    ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }));
    EXPECT_FALSE(visit["actMc/confity"].visible());
    EXPECT_EQ(visit.timesHeard("Drag the Nouns_Voxa"), 1);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

TEST(FeedFruitsNouns, EachEaterTakesOneNounAndEveryOtherDropGoesBackWithTheWrongSound)
{
    Visit visit{"FeedFruitsNouns"};
    Child& child = visit.child;
    const std::vector<Clip> dealt = cards(visit);
    // The names differ only in case: the lower-case clips are the zones to drop on, the
    // capitalised ones are the eaters whose frames tell their state.
    const Clip zone1 = visit["actMc/target1"];
    const Clip zone2 = visit["actMc/target2"];
    const Clip eater1 = visit["actMc/Target1"];
    const Clip eater2 = visit["actMc/Target2"];
    visit.takeHeard();

    const Point home = dealt[2].position();
    child.dragOnto(dealt[2], zone1);
    EXPECT_EQ(dealt[2].position(), home) << "not a noun";
    child.dragTo(dealt[0], {5, 300});
    // Two drags, each with a pick and a wrong sound: a distractor on a zone, and a noun dropped
    // away from both zones.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "Wrong3", "Sfx pick", "Wrong3"));
    EXPECT_EQ(eater1.frame(), nc::Waiting);

    const Point nounHome = dealt[0].position();
    child.dragOnto(dealt[0], zone1);
    EXPECT_FALSE(dealt[0].visible());
    // An accepted card is hidden and also put back at its home, so position alone does not tell it
    // from a refused one; visibility does.
    EXPECT_EQ(dealt[0].position(), nounHome);
    EXPECT_EQ(eater1.frame(), nc::Fed);
    EXPECT_EQ(fedOn(eater1), wordOn(dealt[0]));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", wordOn(dealt[0]) + "_Voxa"));

    child.dragOnto(dealt[1], zone1);
    EXPECT_TRUE(dealt[1].visible()) << "the first eater has had its noun";
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "Wrong3"));
    // The hand must wait for the second noun: it is still hidden with one eater fed and shows once
    // both are.
    EXPECT_FALSE(visit["actMc/handMc"].visible());
    child.dragOnto(dealt[1], zone2);
    EXPECT_EQ(eater2.frame(), nc::Fed);
    EXPECT_EQ(fedOn(eater2), wordOn(dealt[1]));
    EXPECT_TRUE(visit["actMc/handMc"].visible());
    child.dragTo(dealt[2], {5, 300});
    EXPECT_EQ(dealt[2].position(), home) << "the cards are done with";
}

TEST(FeedFruitsNouns, OnlyTheFirstEaterEatsAFruitAndSaysTheNounFedSecondAgain)
{
    Visit visit{"FeedFruitsNouns"};
    Child& child = visit.child;
    const std::vector<Clip> dealt = cards(visit);
    child.dragOnto(dealt[0], visit["actMc/target1"]);
    child.dragOnto(dealt[1], visit["actMc/target2"]);
    const std::string second = wordOn(dealt[1]);
    const Clip fruit = visit["actMc/f3"];
    const Point home = fruit.position();
    // The place among its siblings decides what is drawn in front, so it must be the same again
    // after a refused drop and after the fruit is eaten.
    const int place = fruit.index();
    visit.takeHeard();

    child.dragOnto(fruit, visit["actMc/Target2"]);
    EXPECT_EQ(fruit.position(), home);
    EXPECT_EQ(fruit.index(), place);
    EXPECT_FALSE(visit["actMc/handMc"].visible()) << "gone at the first press";
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "Wrong3"));

    child.dragOnto(fruit, visit["actMc/target1"]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", second + "_Voxa"));
    const Clip eater1 = visit["actMc/Target1"];
    ASSERT_TRUE(child.waitUntil([&] { return eater1.frame() == nc::Eating; }));
    EXPECT_FALSE(fruit.visible());
    EXPECT_EQ(fruit.index(), place);
    // The first eater shows two different words in turn: while eating, the noun fed to the second
    // eater, and once it is Fed again, its own dealt[0].
    EXPECT_EQ(eater1["eating"]["in1"]["in2"]["in3"].field("txt").text(), second);
    EXPECT_TRUE(visit["actMc/victoryAnimation"].visible());
    ASSERT_TRUE(child.waitUntil([&] { return eater1.frame() == nc::Fed; }));
    EXPECT_EQ(fedOn(eater1), wordOn(dealt[0])) << "back from eating, it shows the noun that it took";
    // The new round sets the eater back to Waiting but does not bring back the fruit.
    ASSERT_TRUE(child.waitUntil([&] { return eater1.frame() == nc::Waiting; })) << "the next round";
    EXPECT_FALSE(fruit.visible()) << "an eaten fruit stays gone";
}

} // namespace
} // namespace zunto
