/*
 * Plays the sorting puzzle as a child who drags a noun card and an adjective card from a belt into
 * two labelled boxes. The tests that sort cards wrap their visit in a helper that finds cards and
 * boxes, and wait for the pair to stop before dragging, because a running belt gives nothing away.
 * Outcomes are read from clip positions, visibility, frames and the list of sounds heard. The last
 * test checks the dealt word list alone, without opening the game.
 */
#include "games/kit/words/parts_of_speech.h"
#include "games/kit/words/praise.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::sorting;

// Holds only a reference, so the visit must outlive it. Cards and boxes are looked up again at
// each call.
struct Belt {
    Visit& visit;

    Clip card(const char* name) const { return visit[name]; }
    Clip boxLabelled(std::string_view label) const
    {
        // Only the first label is read, and any other text means the second box. That works
        // because the two labels differ in every game. Label paths count from 1, the boxes array
        // from 0.
        const bool first = visit.child.read(visit[labelPath(1)]) == label;
        return visit[boxes[first ? 0 : 1]];
    }
    Clip nounBox() const { return boxLabelled(nounLabel); }
    Clip adjectiveBox() const { return boxLabelled(adjectiveLabel); }
    /// Until the belt has stopped with both cards of a pair on it, and the boxes are up.
    void waitForThePair() const
    {
        const double width = visit.child.screen().width;
        // A box rests with its y at the bottom edge of the screen, so a larger y means it is still
        // rising. One unit of slack allows for rounding.
        const double bottom = visit.child.screen().bottom() + 1;
        ASSERT_TRUE(visit.child.waitUntil([&] {
            return card(nounCard).visible() && card(adjectiveCard).visible() && card(nounCard).x() <= 0.75 * width &&
                   card(adjectiveCard).x() <= 0.75 * width && visit[boxes[0]].y() <= bottom &&
                   visit[boxes[1]].y() <= bottom;
        }));
    }
};

TEST(SortAdjectiveGame, AWrongOrMissedDropGoesBackSilentlyAndACardOverBothBoxesIsJudgedByTheNounBox)
{
    Visit visit{"SortAdjectiveGame"};
    const Belt belt{visit};
    belt.waitForThePair();
    const Clip noun = belt.card(nounCard);
    const Clip adjective = belt.card(adjectiveCard);
    // Read after the belt has stopped, otherwise the card would have no fixed place to come back
    // to.
    const Point home = noun.position();

    visit.child.dragOnto(noun, belt.adjectiveBox());
    // High up in the middle of the screen, away from both boxes: this is the missed drop, after
    // the wrong one.
    visit.child.dragTo(noun, {visit.child.screen().width / 2, visit.child.screen().height * 0.15});
    EXPECT_EQ(noun.position(), home);
    EXPECT_TRUE(noun.visible());
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 0);
    // One pick for each grab, which also shows that a refused card can be taken again.
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 2);

    // Halfway between the boxes, over both.
    const Rect a = belt.nounBox().rootBounds();
    const Rect b = belt.adjectiveBox().rootBounds();
    // The smaller right edge and the larger left edge bound the gap, whichever box is on the left.
    // With boxes at 100 to 300 and 400 to 600 the middle is (300 + 400) / 2 = 350.
    const Point between{(std::min(a.right(), b.right()) + std::max(a.x, b.x)) / 2, (a.y + a.bottom()) / 2};
    // A card no wider than the gap would touch neither box when centred there, and the drops below
    // would prove nothing.
    ASSERT_TRUE(adjective.rootBounds().width > std::max(a.x, b.x) - std::min(a.right(), b.right()));
    visit.child.dragTo(adjective, between);
    EXPECT_TRUE(adjective.visible()) << "the noun box refuses the adjective";
    visit.child.dragTo(noun, between);
    EXPECT_FALSE(noun.visible());
    // Counted over the whole visit, so the refused drops gave no chime either.
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 1);
    EXPECT_EQ(visit.timesHeard(visit.child.read(noun[word]) + "_Voxa"), 1);
}

TEST(SortAdjectiveGame, TheFirstPairOpensWithTheNounCardAndTheHandGoesAtTheFirstGrab)
{
    Visit visit{"SortAdjectiveGame"};
    const Belt belt{visit};
    const Clip adjective = belt.card(adjectiveCard);
    // Short enough that the belt is still moving when the drag comes.
    visit.child.wait(300ms);
    visit.child.dragOnto(adjective, belt.adjectiveBox());
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 0) << "nothing is taken from a running belt";

    belt.waitForThePair();
    EXPECT_TRUE(visit[hand].visible());
    visit.child.dragOnto(adjective, belt.adjectiveBox());
    EXPECT_TRUE(adjective.visible()) << "the adjective waits for the noun's first grab";
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 0);

    // The drop at the left edge hits no box. The grab alone is enough to send the hand away and
    // free the adjective.
    visit.child.dragTo(belt.card(nounCard), {10, visit.child.screen().height / 2});
    EXPECT_FALSE(visit[hand].visible()) << "even after a miss";
    visit.child.dragOnto(adjective, belt.adjectiveBox());
    EXPECT_FALSE(adjective.visible());
}

TEST(SortAdjectiveGame, EachPairIsPraisedOnceAndThreePairsEndTheGameOnce)
{
    Visit visit{"SortAdjectiveGame"};
    const Belt belt{visit};
    // Counts over everything heard since the visit began, so the expected number is the number of
    // pairs done. Taking the sounds out of the list in between would upset the count.
    const auto praised = [&] {
        return std::ranges::count_if(visit.heard(), [](const std::string& sound) {
            return std::ranges::any_of(praiseVoices12, [&](std::string_view voice) { return sound.ends_with(voice); });
        });
    };
    for (int pair = 1; pair <= pairs; ++pair) {
        SCOPED_TRACE(pair);
        belt.waitForThePair();
        visit.child.dragOnto(belt.card(nounCard), belt.nounBox());
        EXPECT_EQ(praised(), pair - 1) << "one card is not a pair";
        visit.child.dragOnto(belt.card(adjectiveCard), belt.adjectiveBox());
        ASSERT_TRUE(visit.child.waitUntil([&] { return praised() == pair; }));
        // Leaves time for a second praise to turn up before the count is checked again.
        visit.child.wait(500ms);
        EXPECT_EQ(praised(), pair);
    }
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 30s));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 1);
}

TEST(SortAdjectiveGame, TheNextPairRidesInUnderThePraiseAndABoxBeckonsOnlyWhileItsCardIsHeld)
{
    Visit visit{"SortAdjectiveGame"};
    const Belt belt{visit};
    belt.waitForThePair();
    const Clip noun = belt.card(nounCard);
    const Clip adjective = belt.card(adjectiveCard);
    visit.child.dragOnto(noun, belt.nounBox());
    visit.child.dragOnto(adjective, belt.adjectiveBox());
    const Clip cheer = visit[praise];
    // The same clips serve each pair: the noun card was hidden when it was sorted, and being
    // visible again inside the right edge means the next pair is riding in.
    ASSERT_TRUE(visit.child.waitUntil([&] { return noun.visible() && noun.x() < visit.child.screen().width; }));
    ASSERT_GT(cheer.x(), 0) << "the praise is still on the screen";
    // The higher index is drawn on top.
    EXPECT_GT(cheer.index(), noun.index());
    EXPECT_GT(cheer.index(), adjective.index());

    belt.waitForThePair();
    const Clip box = belt.nounBox();
    ASSERT_TRUE(visit.child.press(noun));
    visit.child.moveTo({visit.child.screen().width / 2, visit.child.screen().height * 0.15});
    // Gives the box time to move on from its first frame while the card is still held, far from
    // either box.
    visit.child.wait(100ms);
    EXPECT_TRUE(box.playing());
    EXPECT_GE(box.frame(), 2);
    EXPECT_EQ(belt.adjectiveBox().frame(), 1);
    visit.child.release();
    EXPECT_EQ(box.frame(), 1);
    EXPECT_FALSE(box.playing());
}

TEST(SortAdjectiveGame, TheBoxesTakeLabelsAndSidesAtRandomAndRiseOneAfterTheOther)
{
    std::set<std::pair<bool, bool>> seen; // Whether the first box is the nouns', and whether it stands on the left.
    // Two labels and two sides make four arrangements, and these fixed seeds must bring up all of
    // them.
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Visit visit{"SortAdjectiveGame", {.seed = seed}};
        const Clip first = visit[boxes[0]];
        const Clip second = visit[boxes[1]];
        const double bottom = visit.child.screen().bottom();
        seen.emplace(visit.child.read(visit[labelPath(1)]) == nounLabel, first.x() < second.x());
        EXPECT_NE(visit.child.read(visit[labelPath(1)]), visit.child.read(visit[labelPath(2)]));
        // Both boxes start below the screen. The first must be up after 600 ms and the second only
        // after 1200 ms, which keeps their order visible.
        EXPECT_GT(first.y(), bottom);
        visit.child.wait(600ms);
        EXPECT_NEAR(first.y(), bottom, 1) << "the first has risen";
        EXPECT_GT(second.y(), bottom + 1) << "the second waits";
        visit.child.wait(600ms);
        EXPECT_NEAR(second.y(), bottom, 1);
    }
    EXPECT_EQ(seen.size(), 4U);
}

TEST(SortAdjectiveGame, NoColourIsDealtAsANoun)
{
    EXPECT_THAT(dealtNouns, Not(Contains("white")));
    // Exactly one word fewer than the full list, so nothing else was dropped along with the
    // colour.
    EXPECT_EQ(dealtNouns.size(), nounWordList.size() - 1);
}

} // namespace
} // namespace zunto
