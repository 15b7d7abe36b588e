/*
 * Checks the dealing of letters, the count that ends a round and the choice of a letter's voice,
 * without a stage or a movie. The random sources have fixed seeds, so a failing deal can be
 * repeated. TargetHunt is told of each find and of each pop that has settled, and it calls
 * onAllFound when both counts allow it.
 */
#include "games/balloons/find_the_target.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <set>

namespace zunto {
namespace {

TEST(FindTheTarget, FreeDecoysLeaveAtLeastTheRightsOnTheTarget)
{
    Random random{7};
    std::vector<int> all(26);
    std::iota(all.begin(), all.end(), 0);
    struct Case {
        int slots;
        int rights;
    };
    // A free decoy may turn out to be the target as well, so the count is a lower bound. With 3
    // slots and 4 rights the bound is min(3, 4) = 3, which fills the whole deal.
    for (const Case c : {Case{6, 4}, {4, 4}, {3, 4}, {9, 1}}) {
        for (int round = 0; round < 50; ++round) {
            const std::vector<int> letters = dealWithFreeDecoys(random, c.slots, 5, c.rights, all);
            ASSERT_EQ(std::ssize(letters), c.slots);
            EXPECT_GE(std::ranges::count(letters, 5), std::min(c.slots, c.rights)) << c.slots;
        }
    }
}

TEST(FindTheTarget, DistinctDecoysDifferFromEachOtherAndTheTargetAndNeverDrawForEver)
{
    Random random{3};
    const std::vector<int> pool{1, 2, 2, 3, 3, 4}; // 2 and 3 twice as likely as 1 and 4.
    for (int round = 0; round < 50; ++round) {
        // Four targets and three distinct decoys make seven letters. The pool holds exactly three
        // values besides the target 2, so the decoys must be 1, 3 and 4.
        const std::vector<int> letters = dealWithDistinctDecoys(random, 2, 4, 3, pool);
        ASSERT_EQ(letters.size(), 7u);
        EXPECT_EQ(std::ranges::count(letters, 2), 4);
        std::vector<int> decoys = letters;
        std::erase(decoys, 2);
        EXPECT_EQ(std::set(decoys.begin(), decoys.end()).size(), decoys.size());
    }
    // Only 1, 3 and 4 qualify: asked for five decoys, it deals those three and stops.
    EXPECT_EQ(dealWithDistinctDecoys(random, 2, 3, 5, pool).size(), 6u);
}

TEST(FindTheTarget, TheRoundEndsOnceWhenTheLastIsFoundAndNoPopRuns)
{
    TargetHunt hunt;
    int ends = 0;
    hunt.onAllFound = [&] { ++ends; };
    // The target 1 occurs three times, so the third find is the last.
    const std::vector<int> letters{1, 0, 1, 1};
    hunt.deal(letters, 1);
    EXPECT_TRUE(hunt.isRight(1));
    EXPECT_FALSE(hunt.isRight(0));
    hunt.found();
    hunt.found();
    hunt.settled();
    EXPECT_EQ(ends, 0);
    hunt.found(); // The last, while the pops before still run: no ending until they have settled.
    EXPECT_EQ(ends, 0);
    // Two pops are running at this point: three were found and one has settled. The second call
    // brings that to zero and ends the round, and the further find and settling below must not end
    // it again.
    hunt.settled();
    hunt.settled();
    hunt.found();
    hunt.settled();
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(hunt.over());
}

TEST(FindTheTarget, LetterVoicesAreTheLettersAndZed)
{
    EXPECT_EQ(letterVoiceOf(ContentKey{1}), "A_Voxa");
    EXPECT_EQ(letterVoiceOf(ContentKey{26}), "Z_Voxa");
    // 27 is a key of its own, for the other name of Z. The keys just outside 1 to 27 have no
    // voice.
    EXPECT_EQ(letterVoiceOf(ContentKey{27}), "ZED_voxa");
    EXPECT_EQ(letterVoiceOf(ContentKey{0}), std::nullopt);
    EXPECT_EQ(letterVoiceOf(ContentKey{28}), std::nullopt);
}

} // namespace
} // namespace zunto
