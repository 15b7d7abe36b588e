/*
 * Draws many times or asks for more values than exist, and compares the outcomes with what the
 * range, the exclusion and the duplicates leave.
 */
#include "games/kit/draws.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::set<int> outcomesOf(auto draw)
{
    std::set<int> outcomes;
    // With at most three outcomes per draw, 200 tries miss one with negligible probability.
    for (int i = 0; i < 200; ++i)
        outcomes.insert(draw());
    return outcomes;
}

TEST(Draws, ReachEveryCandidateButTheExcludedOneAndNeverHang)
{
    Random random{1};
    EXPECT_THAT(outcomesOf([&] { return drawOtherThan(random, 0, 3, 1); }), ElementsAre(0, 2, 3));
    EXPECT_THAT(outcomesOf([&] { return drawOtherThan(random, 0, 2, 2); }), ElementsAre(0, 1));
    EXPECT_THAT(outcomesOf([&] { return drawOtherThan(random, 0, 2, std::nullopt); }), ElementsAre(0, 1, 2));
    // The excluded value is the only candidate, so it comes back after all.
    EXPECT_THAT(outcomesOf([&] { return drawOtherThan(random, 5, 5, 5); }), ElementsAre(5));
    EXPECT_THAT(outcomesOf([&] { return drawOtherThan(random, std::vector{7, 8, 7, 9}, 7); }), ElementsAre(8, 9));
    EXPECT_THAT(outcomesOf([&] { return drawOtherThan(random, std::vector{7, 7}, 7); }), ElementsAre(7));
}

TEST(Draws, ASubsetHoldsDifferentValuesOfItsRangeAlone)
{
    Random random{1};
    const std::vector list{1, 2, 2, 3, 4};
    // Positions 1 to 3, both included, hold 2, 2 and 3, so just two values remain although three
    // are asked for.
    EXPECT_THAT(randomSubsetOfArray(random, list, 1, 3, 3), UnorderedElementsAre(2, 3));
    // Bounds beyond the list are cut to it.
    EXPECT_THAT(randomSubsetOfArray(random, list, -4, 99, 99), UnorderedElementsAre(1, 2, 3, 4));
    EXPECT_THAT(randomSubsetOfArray(random, std::vector<int>{}, 0, 5, 2), IsEmpty());
}

} // namespace
} // namespace zunto
