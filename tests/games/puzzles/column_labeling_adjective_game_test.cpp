/*
 * Plays the labelling game as a child would, by tapping and dragging word cards from a tray onto
 * two animals. Labels finds the cards, animals and words in the running movie, and the tests judge
 * the result by sounds heard and clips shown. Each test that handles cards itself first waits for
 * the tray to arrive.
 */
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::columns;

// Keeps a reference, so the visit must outlive it.
struct Labels {
    Visit& visit;

    Clip animal(int k) const { return visit.movie()[scene][animals[std::size_t(k)]]; }
    /// Which animal takes the word in the scene that shows.
    int ownerOf(const std::string& shown) const
    {
        // Frames count from 1 and the table from 0. A word missing from the first animal's list is
        // taken to be the second's.
        const auto& words = adjectives[std::size_t(visit.movie()[scene].frame() - 1)];
        return std::ranges::find(words[0], shown) != words[0].end() ? 0 : 1;
    }
    Clip card(int n) const { return visit.movie()[tray][contract::numbered("o", n)]; }
    std::string wordOf(const Clip& card) const { return visit.child.read(card[word]); }
    void waitForTheTray() const
    {
        // The tray comes up from below; within 2 units of the screen's edge counts as arrived.
        ASSERT_TRUE(visit.child.waitUntil(
            [&] { return visit.movie()[tray].rootBounds().bottom() <= visit.child.screen().bottom() + 2; }));
    }
};

TEST(ColumnLabelingAdjectiveGame, ATapTheOtherAnimalOrNoAnimalIsAMissAndTheCardStays)
{
    Visit visit{"ColumnLabelingAdjectiveGame"};
    const Labels labels{visit};
    labels.waitForTheTray();
    const Clip card = labels.card(1);
    const Point home = card.position();
    visit.child.tap(card);
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 1);
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 1);
    // 1 - owner is the other animal: 0 becomes 1 and 1 becomes 0. This is the second miss, and the
    // drop near the top of the screen the third.
    visit.child.dragOnto(card, labels.animal(1 - labels.ownerOf(labels.wordOf(card))));
    visit.child.dragTo(card, {visit.child.screen().width / 2, visit.child.screen().height * 0.1});
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 3);
    EXPECT_EQ(card.position(), home);
    EXPECT_TRUE(card.visible());
}

TEST(ColumnLabelingAdjectiveGame, AWordTakesTheLabelOfItsOwnPlaceAndSixWordsEndTheRound)
{
    Visit visit{"ColumnLabelingAdjectiveGame"};
    const Labels labels{visit};
    labels.waitForTheTray();
    for (int n = 1; n <= 2 * perAnimal; ++n) {
        const Clip card = labels.card(n);
        const std::string shown = labels.wordOf(card);
        const Clip animal = labels.animal(labels.ownerOf(shown));
        const bool dragged = visit.child.dragOnto(card, animal);
        ASSERT_TRUE(dragged);
        EXPECT_FALSE(card.visible()) << shown;
        int written = 0;
        // Adds 1 for each visible slot on frame 2 that shows the word, so a word written twice
        // fails as well as one not written.
        for (const Clip& slot : animal.childrenContaining(slotMark))
            written += slot.visible() && slot.frame() == 2 && visit.child.read(slot[word]) == shown;
        EXPECT_EQ(written, 1) << shown;
    }
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 0);
    EXPECT_TRUE(visit.movie()[scene][victory].visible());
    visit.child.wait(1s);
    EXPECT_TRUE(visit.movie()[scene][victory].visible()) << "the cheer is the pause before the next round";
    // Card 1 would be back if the next round had been dealt.
    EXPECT_FALSE(labels.card(1).visible());
}

TEST(ColumnLabelingAdjectiveGame, ThreeRoundsEndTheGameOnceAndLeavingDuringTheCheerStartsNoRound)
{
    {
        // In its own block, so that this visit is over before the next one opens.
        Visit visit{"ColumnLabelingAdjectiveGame"};
        EXPECT_TRUE(visit.playUntil([&] { return visit.finished(); }));
        EXPECT_EQ(visit.timesHeard("SfxWindChime4"), rounds);
    }
    Visit visit{"ColumnLabelingAdjectiveGame"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.movie()[scene][victory].visible(); }));
    visit.leave();
    // Time for a round that was still pending to show itself after the driver has gone.
    visit.device.run(5s);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
