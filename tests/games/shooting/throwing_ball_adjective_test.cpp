#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/shooting/contract.h"
#include "tests/games/shooting/art_over.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace shooting::pots;

std::vector<Clip> potsOf(const Visit& visit)
{
    return visit[allObjects].childrenContaining(target);
}

bool isAdjective(const std::string& word)
{
    return std::ranges::count(adjectiveWordList, word) > 0;
}

Clip potWhere(Visit& visit, bool adjective)
{
    for (const Clip& pot : potsOf(visit))
        if (isAdjective(visit.child.read(pot)) == adjective)
            return pot;
    return {};
}

/// Until the cover is away and the pots take taps again.
void awaitPots(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return !visit[allObjects][cover].visible(); }, 10s));
}

TEST(FlowerPots, EachRoundShowsOneAdjectiveAmongVerbsAndTheHandPointsAtIt)
{
    Visit visit{key};
    for (int round = 0; round < 3; ++round) {
        awaitPots(visit);
        std::vector<std::string> words;
        for (const Clip& pot : potsOf(visit))
            words.push_back(visit.child.read(pot));
        EXPECT_EQ(std::ranges::count_if(words, isAdjective), 1) << round;
        for (const std::string& word : words)
            EXPECT_TRUE(isAdjective(word) || std::ranges::count(WrongWordsArray, word) > 0) << word;
        const Clip right = potWhere(visit, true);
        EXPECT_TRUE(visit[allObjects][hand].visible());
        EXPECT_EQ(visit[allObjects][hand].position(), right.position());
        visit.child.tap(right);
        visit.child.waitUntil([&] { return visit[allObjects][praise].visible(); });
    }
}

/// The ball flies to pot d on its frame 2d, or 2d + 1 when the pot is wrong; a wrong pot wilts, keeps its word and
/// can be tried again, and the hand is gone for the round.
TEST(FlowerPots, AWrongPotWiltsKeepsItsWordAndTakesATapAgain)
{
    Visit visit{key};
    visit.child.pause = 0ms;
    const Clip wrongPot = potWhere(visit, false);
    const std::string word = visit.child.read(wrongPot);
    const int d = numberOf(wrongPot);
    for (int attempt = 0; attempt < 2; ++attempt) {
        visit.takeHeard();
        visit.child.tap(wrongPot);
        EXPECT_EQ(visit[allObjects][ball].frame(), 2 * d + 1);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick"));
        EXPECT_FALSE(visit[allObjects][hand].visible());
        visit.child.tap(potWhere(visit, true)); // While the ball flies.
        EXPECT_THAT(visit.takeHeard(), IsEmpty());
        awaitPots(visit);
        EXPECT_EQ(wrongPot.label(), wilts);
        EXPECT_EQ(visit.child.read(wrongPot), word);
        EXPECT_EQ(visit[allObjects][ball].frame(), 1);
        EXPECT_FALSE(visit[allObjects][hand].visible());
    }
    const Clip right = potWhere(visit, true);
    visit.child.tap(right);
    EXPECT_EQ(visit[allObjects][ball].frame(), 2 * numberOf(right));
    ASSERT_TRUE(visit.child.waitUntil([&] { return right.label() == grows; }));
}

/// The end event comes when the confetti is over, and the pots take no taps from the third right answer on.
TEST(FlowerPots, TheThirdRightPotEndsWithConfettiOverTheDimmedGarden)
{
    Visit visit{key};
    for (int round = 0; round < 3; ++round) {
        awaitPots(visit);
        visit.child.tap(potWhere(visit, true));
    }
    EXPECT_FALSE(visit.finished());
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[allObjects][confetti].visible(); }));
    EXPECT_TRUE(visit[allObjects][dimmer].visible());
    EXPECT_FALSE(visit[allObjects][cover].visible());
    visit.takeHeard();
    visit.child.pause = 0ms;
    for (const Clip& pot : potsOf(visit))
        visit.child.tapAt(pot.rootBounds().centre());
    visit.child.wait(1s);
    EXPECT_THAT(visit.takeHeard(), AllOf(Not(Contains("Sfx pick")), Not(Contains("SfxWindChime4"))));
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

/// What lies over the pots does not decide what takes a tap: a tap on the hand reaches the pot under it, and from the
/// third right pot on no pot takes one, even with nothing over them.
TEST(FlowerPots, ATapOnTheHandReachesItsPotAndNoneCountsAfterTheThirdRightOne)
{
    Visit visit{key};
    visit.child.pause = 0ms;
    for (int round = 0; round < 3; ++round) {
        awaitPots(visit);
        const Clip right = potWhere(visit, true);
        const std::optional<Point> onBoth = onTheArtOfBoth(visit[allObjects][hand], right);
        ASSERT_TRUE(onBoth) << round;
        visit.child.tapAt(*onBoth);
        EXPECT_EQ(visit[allObjects][ball].frame(), 2 * numberOf(right)) << round;
    }
    visit.takeHeard();
    for (const int moment : {0, 1, 2}) {
        if (moment == 1)
            visit.child.waitUntil([&] { return visit[allObjects][confetti].visible(); });
        visit[allObjects][cover].hide();
        visit[allObjects][dimmer].hide();
        for (const Clip& pot : potsOf(visit))
            visit.child.tapAt(pot.rootBounds().centre());
        EXPECT_THAT(visit.takeHeard(), Not(Contains("Sfx pick"))) << moment;
        visit.child.wait(400ms);
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
