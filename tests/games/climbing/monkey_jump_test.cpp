/*
 * Follows the monkey over two rows of three stones, where one stone in a row shows the letter of
 * the item. rowOf pairs the stones with what they show at that moment, and stoneIn picks a right
 * or a wrong one from it for the child to tap. Row 1 has to be done before row 2 takes a tap, and
 * a wrong stone sends him through a fall back to where he last stood. The tests follow him by his
 * frame and label: frame 1 at rest, frame 2 in a jump, and "fall" when he drops.
 */
#include "tests/playtest/kit/visit.h"

#include <fmt/core.h>

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;

/// The stones of a row, from 1, with the letters that they show.
std::vector<std::pair<Clip, std::string>> rowOf(Visit& visit, int row)
{
    std::vector<std::pair<Clip, std::string>> stones;
    for (int column = 1; column <= 3; ++column) {
        // The column comes first in the name: column 2 of row 1 is activity_mc/o2_1.
        const Clip stone = visit[fmt::format("activity_mc/o{}_{}", column, row)];
        stones.emplace_back(stone, visit.child.read(stone));
    }
    return stones;
}

// With showing true this finds the stone that has the letter, with false the first from the left
// that has another. In a row of C, M and K the letter M gives the second stone or the first.
// Repeated calls with false return the same wrong stone as long as the row keeps its letters.
Clip stoneIn(Visit& visit, int row, const std::string& letter, bool showing)
{
    for (const auto& [stone, shown] : rowOf(visit, row))
        if ((shown == letter) == showing)
            return stone;
    // Throwing ends the test here, before it can tap a stone that was not found.
    throw std::runtime_error{"no such stone"};
}

TEST(MonkeyJump, EachRowHasOneStoneOfTheLetterInAColumnOfItsOwn)
{
    for (const auto& [item, letter] :
         {std::pair{"MonkeyJump_1", "A"}, {"MonkeyJump_13", "M"}, {"MonkeyJump_26", "Z"}}) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            Visit visit{item, {.seed = seed}};
            EXPECT_EQ(visit.child.read(visit["activity_mc/n"]), std::string{"Jump On Letter "} + letter);
            std::vector<int> rightColumns;
            for (const int row : {1, 2}) {
                const auto stones = rowOf(visit, row);
                EXPECT_NE(stones[0].second, stones[1].second);
                EXPECT_NE(stones[1].second, stones[2].second);
                EXPECT_NE(stones[0].second, stones[2].second);
                // Columns count from 0 here, though the names of the stones count from 1.
                for (int column = 0; column < 3; ++column) {
                    const std::string& shown = stones[std::size_t(column)].second;
                    if (shown == letter)
                        rightColumns.push_back(column);
                    else
                        EXPECT_TRUE(shown > "A" && shown < "Z") << item << " offers " << shown;
                }
            }
            // The letters within a row differ, so a row adds at most one column, and two entries
            // mean one from each row. The assertion also guards the two indexes below.
            ASSERT_EQ(rightColumns.size(), 2u) << item;
            EXPECT_NE(rightColumns[0], rightColumns[1]) << item;
        }
    }
}

TEST(MonkeyJump, AWrongStoneDropsHimInTheWaterAndBackWhereHeJumpedFrom)
{
    Visit visit{"MonkeyJump_13"};
    const Clip monkey = visit["activity_mc/mon"];
    const Point home = monkey.position();
    visit.device.run(4s);
    visit.takeHeard();

    visit.child.tap(stoneIn(visit, 2, "M", true)); // Not yet: the near row comes first.
    EXPECT_THAT(visit.takeHeard(), testing::IsEmpty());
    visit.child.tap(stoneIn(visit, 1, "M", false));
    visit.child.tap(stoneIn(visit, 1, "M", true)); // In mid-air.
    EXPECT_EQ(monkey.frame(), 2);
    // The fall has to be seen before frame 1 is awaited, so that a return without a fall fails the
    // test.
    ASSERT_TRUE(visit.child.waitUntil([&] { return monkey.label() == "fall"; }));
    ASSERT_TRUE(visit.child.waitUntil([&] { return monkey.frame() == 1; }));
    // One pick for two taps: the tap in mid-air started nothing.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "WaterDrop3"));
    EXPECT_EQ(monkey.position(), home);
    EXPECT_EQ(rowOf(visit, 1).size(), 3u);

    // The same stone drops him again; the right one holds, and says the letter.
    visit.child.tap(stoneIn(visit, 1, "M", false));
    ASSERT_TRUE(visit.child.waitUntil([&] { return monkey.frame() == 1; }, 5s));
    visit.child.wait(3s);
    // This counts the splash that takeHeard has already handed out as well as the new one. The
    // list below begins after that call and so holds one.
    EXPECT_EQ(visit.timesHeard("WaterDrop3"), 2);
    const Clip right = stoneIn(visit, 1, "M", true);
    visit.child.tap(right);
    visit.child.wait(1500ms);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "WaterDrop3", "Sfx pick", "M_Voxa", "SfxWindChime4"));
    EXPECT_EQ(monkey.position(), right.position());

    // From there a wrong stone brings him back to the right one of the near row.
    visit.child.tap(stoneIn(visit, 2, "M", false));
    visit.child.wait(1100ms);
    ASSERT_TRUE(visit.child.waitUntil([&] { return monkey.frame() == 1; }, 5s));
    EXPECT_EQ(monkey.position(), right.position());
    visit.takeHeard();
    visit.child.tap(stoneIn(visit, 1, "M", false));
    EXPECT_THAT(visit.takeHeard(), testing::IsEmpty()) << "the near row is done with";
}

TEST(MonkeyJump, TheLetterIsSaidAfterTheInstructionAndAtEachRightLanding)
{
    Visit visit{"MonkeyJump_2"};
    visit.child.tap(stoneIn(visit, 1, "B", true)); // Before the instruction is over: it goes on.
    // The child first waits up to a minute without tapping, and playUntil then plays the second
    // row. A sound repeated during the idle time would break the exact list below.
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 60s) ||
                visit.playUntil([&] { return visit.finished(); }));
    // A landing gives the letter and then the chime, so the B_Voxa after the first chime is the
    // one that follows the instruction.
    EXPECT_THAT(visit.heard(),
                ElementsAre("Bg1", "Jump on the letter ______Voxa", "Sfx pick", "B_Voxa", "SfxWindChime4", "B_Voxa",
                            "Sfx pick", "B_Voxa", "SfxWindChime4", "Bravo!_Voxa", "BalloonBurst2", "Cheerkids1"));
}

/// The splash, the praise and the cheer end with the game, and no end event follows.
TEST(MonkeyJump, LeavingWhileHeFallsOrCelebratesSilencesEverything)
{
    for (const bool celebrating : {false, true}) {
        Visit visit{"MonkeyJump_7"};
        if (celebrating) {
            ASSERT_TRUE(visit.playUntil([&] { return visit.sounding("Cheerkids1"); }));
        } else {
            visit.child.tap(stoneIn(visit, 1, "G", false));
            ASSERT_TRUE(visit.child.waitUntil([&] { return visit.sounding("WaterDrop3"); }));
        }
        visit.leave();
        // Checked before the device runs on, so the sounds have to stop with leave itself. The
        // five seconds afterwards give a late end event time to show.
        for (const char* sound : {"Bg1", "WaterDrop3", "Bravo!_Voxa", "Cheerkids1", "BalloonBurst2"})
            EXPECT_FALSE(visit.sounding(sound)) << sound;
        visit.device.run(5s);
        EXPECT_FALSE(visit.finished());
        EXPECT_THAT(visit.problems(), testing::IsEmpty());
    }
}

} // namespace
} // namespace zunto
