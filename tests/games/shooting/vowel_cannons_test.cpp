/*
 * Plays the vowel cannons on a simulated device and checks the words dealt, which taps count and
 * when the hint hand shows. The helpers read the state off the screen: the cloud's label gives the
 * word, the boxes give the blank that waits, and that vowel names the cannon to tap. Sounds serve
 * as the clock, since the tests wait for the instruction to start or end before they tap. Each
 * test builds its own Visit, so nothing carries over between them.
 */
#include "games/shooting/contract.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
using namespace shooting::vowels;

std::string wordOf(const Visit& visit)
{
    return std::string{visit[cloud].label()};
}

/// The vowel of the lit blank, if one waits.
std::optional<char> wanted(const Visit& visit)
{
    const std::string word = wordOf(visit);
    for (std::size_t k = 0; k < word.size(); ++k) {
        // Boxes count from 1 and letters from 0: if the word is "cat" and its vowel is blank, k is
        // 1, the box is boxName(2) and the result is 'a'. A box on frame 2 whose text already
        // shows is passed over.
        const Clip it = visit[boxName(int(k + 1))];
        if (it.frame() == 2 && !it.field(boxText).visible())
            return word[k];
    }
    return std::nullopt;
}

std::string upper(char vowel)
{
    return std::string(1, char(vowel - 'a' + 'A'));
}

Clip cannonOf(const Visit& visit, char vowel)
{
    return visit[container][std::string(1, vowel)];
}

void awaitBlank(Visit& visit)
{
    // ASSERT_TRUE needs a function that returns void, so this wait cannot move into a helper that
    // returns a value.
    ASSERT_TRUE(visit.child.waitUntil([&] { return wanted(visit).has_value() && cannonOf(visit, 'a').visible(); }));
}

TEST(VowelCannons, TheFirstItemHasThreeShortWordsAndTheOthersFourLongerOnes)
{
    for (const auto& [number, words, blanks] : {std::tuple{1, 3, 1}, {2, 4, 2}}) {
        Visit visit{fmt::format("{}_{}", key, number)};
        std::set<std::string> seen;
        while (!visit.finished()) {
            awaitBlank(visit);
            const std::string word = wordOf(visit);
            seen.insert(word);
            const auto vowelCount = std::ranges::count_if(
                word, [](char c) { return std::string_view{"aeiou"}.find(c) != std::string_view::npos; });
            EXPECT_EQ(vowelCount, blanks) << word;
            // The label changes when the next word comes; the last word has no successor, so the
            // end of the visit must stop the play as well.
            ASSERT_TRUE(visit.playUntil([&] { return wordOf(visit) != word || visit.finished(); }, 60s));
        }
        EXPECT_EQ(int(seen.size()), words) << number;
    }
}

/// On the first word the cannons take no tap until the instruction is over; a wrong one shakes and changes
/// nothing; the hint waits at the cannon of the first blank until the right one fires.
TEST(VowelCannons, AWrongCannonOnlyShakesAndTheRightOneFillsTheBlank)
{
    Visit visit{fmt::format("{}_2", key)};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard(instruction) == 1; }));
    const char right = *wanted(visit);
    // Any vowel but the right one will do: 'a' serves unless it is itself the answer, and then 'e'
    // does.
    const char other = right == 'a' ? 'e' : 'a';
    visit.takeHeard();
    visit.child.tapAt(cannonOf(visit, right).rootBounds().centre());
    EXPECT_THAT(visit.takeHeard(), Not(Contains(upper(right)))) << "the instruction still plays";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[hand].visible(); }, 10s));
    visit.takeHeard();
    visit.child.tapAt(cannonOf(visit, other).rootBounds().centre());
    EXPECT_THAT(visit.takeHeard(), ElementsAre(wrongCannon));
    visit.child.wait(300ms);
    EXPECT_EQ(*wanted(visit), right);
    EXPECT_TRUE(visit[hand].visible());
    visit.child.tapAt(cannonOf(visit, right).rootBounds().centre());
    EXPECT_THAT(visit.takeHeard(), Contains(upper(right)));
    EXPECT_FALSE(visit[hand].visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.timesHeard(shot) == 1; }));
}

/// A right tap before the hint has come means that it never comes.
TEST(VowelCannons, ARightTapBeforeTheHintCancelsIt)
{
    Visit visit{fmt::format("{}_1", key)};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.child.waitUntil([&] {
        // Heard once is true as soon as the instruction starts, and not sounding is true before it
        // starts; both together mean that it is over.
        return visit.timesHeard(instruction) == 1 && !visit.sounding(instruction) &&
               cannonOf(visit, 'a').scaleX() > 0 && cannonOf(visit, 'a').visible();
    }));
    visit.child.tapAt(cannonOf(visit, *wanted(visit)).rootBounds().centre());
    visit.child.wait(3s);
    EXPECT_FALSE(visit[hand].visible());
}

} // namespace
} // namespace zunto
