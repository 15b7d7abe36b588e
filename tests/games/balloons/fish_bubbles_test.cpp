/*
 * Plays the fish's bubble game as a child would and checks the deal, the answers to right and
 * wrong taps and the ending. The nine bubbles get their letters only after the fish has swum in,
 * so a test waits in dealt before it reads them with bubblesOf. A right tap brings up a cover,
 * TransObj, that swallows further taps until it lifts. For that reason the tests let time run
 * between right taps.
 */
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zunto {
namespace {

// The group is what disappears after a pop, and the clip inside it is what gets tapped. The letter
// is the text as it stood when the bubble was read, so it does not follow a later deal.
struct Bubble {
    Clip group;
    Clip clip;
    std::string letter;
};

std::vector<Bubble> bubblesOf(const Visit& visit)
{
    std::vector<Bubble> bubbles;
    for (int k = 1; k <= 9; ++k) {
        const Clip group = visit["mainAct/bub" + std::to_string(k)];
        bubbles.push_back({group, group["bubble"], group["bubble"]["bub"].field("n").text()});
    }
    return bubbles;
}

/// Until the fish has swum in and the bubbles are dealt.
void dealt(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["mainAct/bub1"].visible(); }, 10s));
}

TEST(FishBubbles, DealsThreeToSevenOfTheLetterAndDistinctDecoysFromBToX)
{
    // The letters at both ends of the alphabet, and one between, where the letter could have been a decoy.
    std::set<int> rightCounts;
    for (const auto& [item, letter] : std::vector<std::pair<std::string, std::string>>{{"FishBubbles_1", "A"},
                                                                                       {"FishBubbles_2", "B"},
                                                                                       {"FishBubbles_12", "L"},
                                                                                       {"FishBubbles_25", "Y"},
                                                                                       {"FishBubbles_26", "Z"}}) {
        // Five letters with three seeds give 15 deals, enough to see the number of right bubbles
        // vary.
        for (const std::uint64_t seed : {1, 2, 3}) {
            Visit visit{item, {.seed = seed}};
            dealt(visit);
            std::set<std::string> decoys;
            int rights = 0;
            for (const Bubble& bubble : bubblesOf(visit)) {
                // Right bubbles are set aside before the range check, since A, Y and Z are allowed
                // as the target but not as decoys.
                if (bubble.letter == letter) {
                    ++rights;
                    continue;
                }
                EXPECT_GE(bubble.letter, "B") << item;
                EXPECT_LE(bubble.letter, "X") << item;
                // insert reports false for a letter already in the set, which exposes a decoy
                // dealt twice.
                EXPECT_TRUE(decoys.insert(bubble.letter).second) << item << " deals " << bubble.letter << " twice";
            }
            EXPECT_GE(rights, 3) << item;
            EXPECT_LE(rights, 7) << item;
            rightCounts.insert(rights);
        }
    }
    EXPECT_GE(rightCounts.size(), 2U) << "the right count is drawn at each deal";
}

TEST(FishBubbles, TapsBeforeTheDealOrUnderTheCoverDoNothingAndWrongOnesNeverCount)
{
    Visit visit{"FishBubbles_7"};
    // The bubble is not dealt yet, so the tap goes to its place on the screen. Neither the pop nor
    // the sound of a wrong tap may follow.
    visit.child.tapAt(visit["mainAct/bub5"].rootBounds().centre());
    EXPECT_EQ(visit.timesHeard("BubblePop1") + visit.timesHeard("UhohLady1"), 0);
    dealt(visit);

    std::vector<Bubble> bubbles = bubblesOf(visit);
    // This iterator points into bubbles, so its last use has to come before the erase_if below,
    // which shifts the elements.
    const auto wrong = std::ranges::find_if(bubbles, [](const Bubble& b) { return b.letter != "G"; });
    ASSERT_NE(wrong, bubbles.end());
    const Clip tinted = wrong->clip["bub"]["tintObj"];
    int redTurns = 0;
    // The flash is over before the run of one second ends, so the red has to be counted turn by
    // turn. The callback refers to locals of this test and is taken off again before the second
    // tap.
    visit.onTurn = [&] { redTurns += tinted.tint().strength > 0 ? 1 : 0; };
    visit.child.tap(wrong->clip);
    EXPECT_EQ(visit["mainAct/fish"].label(), "WrongAnim");
    visit.device.run(1s);
    EXPECT_GT(redTurns, 0) << "the bubble flashes red";
    EXPECT_EQ(tinted.tint(), Tint{}) << "and clears";
    visit.onTurn = nullptr;
    visit.child.tap(wrong->clip);
    visit.device.run(1s);
    EXPECT_EQ(visit.timesHeard("UhohLady1"), 2);
    EXPECT_EQ(visit.timesHeard("BubblesBoiling3"), 2);
    EXPECT_TRUE(wrong->clip.visible());

    std::erase_if(bubbles, [](const Bubble& b) { return b.letter != "G"; });
    // What remains are the bubbles with G. A deal has at least three of them, so the first two
    // exist.
    visit.child.tap(bubbles[0].clip);
    EXPECT_TRUE(visit["mainAct/TransObj"].visible());
    // Under the cover the next right bubble takes nothing.
    visit.child.tapAt(bubbles[1].clip.rootBounds().centre());
    EXPECT_EQ(visit.timesHeard("BubblePop1"), 1);
    // Two seconds are enough for the pop to finish and the cover to lift.
    visit.device.run(2s);
    EXPECT_FALSE(visit["mainAct/TransObj"].visible());
    EXPECT_FALSE(bubbles[0].group.visible()) << "the popped bubble has gone";
}

TEST(FishBubbles, TheEndingComesOnceAfterTheLastPopAndKeepsTheCover)
{
    Visit visit{"FishBubbles_3"};
    dealt(visit);
    std::vector<Bubble> right = bubblesOf(visit);
    std::erase_if(right, [](const Bubble& b) { return b.letter != "C"; });
    // Stops one short of the end, to leave the last bubble for below. Writing k + 1 < size() also
    // avoids the wrap of size() - 1 on an empty list.
    for (std::size_t k = 0; k + 1 < right.size(); ++k) {
        visit.child.tap(right[k].clip);
        // Without this pause the next tap would fall on the cover and the bubble would stay.
        visit.device.run(2s);
    }
    EXPECT_FALSE(visit["mainAct/confity"].visible());
    visit.child.tap(right.back().clip);
    // The last pop is still running: no confetti over it yet.
    EXPECT_FALSE(visit["mainAct/confity"].visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["mainAct/confity"].visible(); }, 5s));
    EXPECT_TRUE(visit["mainAct/blackScreen"].visible());
    visit.device.run(1s);
    // After an ordinary pop the cover lifts within two seconds, but after the last one it has to
    // stay, so that nothing can be tapped during the celebration.
    EXPECT_TRUE(visit["mainAct/TransObj"].visible()) << "the fish's pleasure ends under the celebration";
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

} // namespace
} // namespace zunto
