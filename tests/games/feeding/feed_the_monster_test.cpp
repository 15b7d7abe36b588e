#include "games/feeding/contract.h"
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
using namespace shooting::catapult;
namespace sight = feeding::sightWords;

std::string textOf(const Clip& it)
{
    return it.field(cardText).text();
}

std::string asked(const Visit& visit)
{
    const std::string banner = visit[question].field(questionText).text();
    return banner.substr(banner.rfind(' ') + 1);
}

std::vector<Clip> shownCards(const Visit& visit)
{
    std::vector<Clip> shown = numberedChildren(visit.movie(), card);
    std::erase_if(shown, [](const Clip& it) { return !it.visible(); });
    return shown;
}

/// Until the catapult stands ready and the monster rests.
void awaitReady(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil(
        [&] { return visit[monster].frame() == 1 && visit[sling].frame() == 1 && !visit[flyingFruit].visible(); },
        20s));
}

Clip cardWhere(const Visit& visit, bool right)
{
    for (const Clip& it : shownCards(visit))
        if ((textOf(it) == asked(visit)) == right)
            return it;
    return {};
}

void throwCard(Visit& visit, bool right)
{
    awaitReady(visit);
    const Clip thrown = cardWhere(visit, right);
    ASSERT_TRUE(thrown);
    ASSERT_TRUE(visit.child.dragOnto(thrown, visit[sling]));
}

/// A word that misses is gone for the rest of its question, so after two misses only the asked word is left; the
/// misses neither count nor end the game, which ends once, at the end of the finale, after the third word eaten.
TEST(FeedTheMonster, MissesLeaveOnlyTheAskedWordAndThreeWordsEatenEndTheVisit)
{
    Visit visit{sight::key};
    awaitReady(visit);
    const std::string word = asked(visit);
    std::set<std::string> shown;
    for (const Clip& it : shownCards(visit))
        shown.insert(textOf(it));
    EXPECT_THAT(shown, AllOf(SizeIs(3), Contains(word), Each(AnyOfArray(sightWordList1))));
    EXPECT_EQ(visit[question].field(questionText).text(), "Feed the word : " + word);

    for (int miss = 1; miss <= 2; ++miss) {
        throwCard(visit, false);
        awaitReady(visit);
        EXPECT_EQ(shownCards(visit).size(), std::size_t(3 - miss)) << miss;
        EXPECT_EQ(asked(visit), word) << miss;
    }
    EXPECT_EQ(textOf(shownCards(visit).front()), word);
    for (int eaten = 1; eaten <= sight::words; ++eaten) {
        throwCard(visit, true);
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit[monster].frame() >= sight::firstCheer; }, 20s));
        if (eaten < sight::words) {
            awaitReady(visit);
            EXPECT_EQ(shownCards(visit).size(), 3U) << eaten; // The missed words are back.
            EXPECT_FALSE(visit.finished());
        }
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[sight::finale].visible(); }, 20s));
    EXPECT_FALSE(visit.finished());
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

/// Every press speaks the word that it takes up, also without a drop; a press during the instruction cuts it short,
/// and the asked word is then not spoken in that question.
TEST(FeedTheMonster, APressSpeaksItsWordAndCutsTheInstructionShort)
{
    Visit visit{sight::key};
    const std::string word = asked(visit);
    ASSERT_TRUE(visit.sounding(sight::instruction));
    const Clip other = cardWhere(visit, false);
    visit.takeHeard();
    for (int press = 1; press <= 2; ++press) {
        ASSERT_TRUE(visit.child.dragTo(other, {512, 300}));
        EXPECT_EQ(visit.timesHeard(textOf(other)), press);
    }
    EXPECT_FALSE(visit.sounding(sight::instruction));
    visit.child.wait(4s);
    EXPECT_EQ(visit.timesHeard(word), 0);

    // The next question speaks its word after the instruction.
    throwCard(visit, true);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[monster].frame() >= sight::firstCheer; }, 20s));
    awaitReady(visit);
    visit.takeHeard();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard(asked(visit)) == 1; }, 10s));
    EXPECT_THAT(visit.heard(), Contains(sight::instruction));
}

/// The hand shows the way from the asked word only until the first word has been eaten.
TEST(FeedTheMonster, TheHandHintsOnlyBeforeTheFirstWordIsEaten)
{
    Visit visit{sight::key};
    awaitReady(visit);
    EXPECT_TRUE(visit[hand].visible());
    throwCard(visit, false);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[hand].visible(); }, 10s));
    throwCard(visit, true);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[monster].frame() >= sight::firstCheer; }, 20s));
    awaitReady(visit);
    EXPECT_FALSE(visit[hand].visible());
    throwCard(visit, false);
    awaitReady(visit);
    EXPECT_FALSE(visit[hand].visible());
}

/// The title comes down from above the screen and rests whole at the top; the instruction is heard once, with the
/// first question; and after each word eaten the monster cheers on a frame with that frame's own sound.
TEST(FeedTheMonster, TheTitleSlidesInAndEachCheerSoundsWithItsFrame)
{
    Visit visit{sight::key};
    const Clip title = visit[sight::title];
    EXPECT_LT(title.rootBounds().bottom(), 1);
    EXPECT_EQ(visit.timesHeard(sight::instruction), 1);
    visit.child.wait(1500ms);
    EXPECT_GE(title.rootBounds().y, -1);
    EXPECT_GT(title.rootBounds().bottom(), 1);
    for (int eaten = 1; eaten <= sight::words; ++eaten) {
        throwCard(visit, true);
        visit.takeHeard();
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit[monster].frame() >= sight::firstCheer; }, 20s));
        const std::size_t cheer = std::size_t(visit[monster].frame() - sight::firstCheer);
        ASSERT_LT(cheer, sight::cheers.size());
        std::vector<std::string> cheered = visit.takeHeard();
        std::erase_if(cheered, [](const std::string& it) { return std::ranges::count(sight::cheers, it) == 0; });
        EXPECT_THAT(cheered, ElementsAre(std::string{sight::cheers[cheer]})) << eaten;
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 30s));
    EXPECT_EQ(visit.timesHeard(sight::instruction), sight::words);
}

/// Leaving while the finale plays lets nothing of the game run afterwards.
TEST(FeedTheMonster, LeavingDuringTheFinaleEndsNothingAfterwards)
{
    Visit visit{sight::key};
    for (int eaten = 1; eaten <= sight::words; ++eaten) {
        throwCard(visit, true);
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit[monster].frame() >= sight::firstCheer; }, 20s));
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[sight::finale].visible(); }, 20s));
    visit.leave();
    visit.child.wait(5s);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
