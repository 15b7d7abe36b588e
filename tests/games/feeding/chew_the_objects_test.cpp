/*
 * Watches visits of ChewTheObjects, where an object is put together and a monster comes up for it
 * and goes again without being fed. playThrough plays a visit to its end and notes on the way
 * which objects and monsters appear, for comparison between two seeds. The last test stops at the
 * first finished object and follows one monster from its arrival to the start of the next puzzle.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace zunto {
namespace {

using namespace testing;

std::string numbered(std::string_view stem, int number)
{
    return std::string{stem} + std::to_string(number);
}

/// The pictures that a whole visit shows, in their order, and the monster that came up for each.
struct Shown {
    std::vector<int> pictures;
    std::map<int, int> monsters;
};

Shown playThrough(std::uint64_t seed)
{
    Visit visit{"ChewTheObjects", {.seed = seed}};
    Shown shown;
    // Runs again and again while the visit plays. An object stays visible over many turns, so it
    // is noted at its first sight only, which keeps the order.
    visit.onTurn = [&] {
        for (int j = 0; j < 20; ++j) {
            if (visit[numbered("Objects/real", j)].visible() &&
                std::ranges::find(shown.pictures, j) == shown.pictures.end())
                shown.pictures.push_back(j);
        }
        for (int k = 0; k < 4; ++k) {
            // The monster is booked under the latest object, and try_emplace keeps the first one
            // seen for it. The check for an empty list protects back().
            if (visit[numbered("Monsters/Monster", k)]["poppingAnimation"].showing() && !shown.pictures.empty())
                shown.monsters.try_emplace(shown.pictures.back(), k);
        }
    };
    // The condition is never met, so playUntil plays on until the visit is over and returns false.
    EXPECT_FALSE(visit.playUntil([] { return false; }));
    EXPECT_TRUE(visit.finished());
    EXPECT_EQ(visit.timesHeard("*Wenno"), 5);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    // These are the sounds of a monster being fed in the chomp games, and here nothing is eaten.
    EXPECT_THAT(visit.heard(), AllOf(Not(Contains("Slurp16")), Not(Contains("Chew1")), Not(Contains("Burpnew"))));
    return shown;
}

TEST(ChewTheObjects, AVisitShowsFiveDifferentObjectsEachWithTheMonsterOfItsFive)
{
    const Shown first = playThrough(1);
    const Shown second = playThrough(2);
    for (const Shown& shown : {first, second}) {
        ASSERT_THAT(shown.pictures, SizeIs(5));
        EXPECT_THAT(std::set(shown.pictures.begin(), shown.pictures.end()), SizeIs(5));
        ASSERT_THAT(shown.monsters, SizeIs(5));
        for (const auto& [picture, monster] : shown.monsters)
            EXPECT_EQ(monster, picture / 5) << picture;
    }
    EXPECT_NE(first.pictures, second.pictures);
}

TEST(ChewTheObjects, TheWholeObjectStaysOutOfReachWhileItsMonsterComesAndGoesAndThenTheNextPuzzleBegins)
{
    // Listed by monster: picture 13 belongs to Monster2, since 13 / 5 is 2, and so expects
    // "monster1".
    constexpr std::array farewells{"Boing7", "Tongue Sputter", "monster1", "StringPull3"};
    Visit visit{"ChewTheObjects"};
    EXPECT_THAT(visit.takeHeard(), ElementsAre("ChewTheObjectsBG")) << "no instruction";
    int picture = -1;
    ASSERT_TRUE(visit.playUntil([&] {
        for (int j = 0; j < 20; ++j) {
            if (visit[numbered("Objects/real", j)].visible())
                picture = j;
        }
        return picture >= 0;
    }));
    // The finger may still be down from the play that has just stopped, and the drag below needs a
    // press of its own.
    visit.child.release();
    const Clip real = visit[numbered("Objects/real", picture)];
    const Clip monster = visit[numbered("Monsters/Monster", picture / 5)];
    ASSERT_TRUE(visit.child.waitUntil([&] { return monster["poppingAnimation"].showing(); }));
    const Point home = real.position();
    visit.child.dragTo(real, monster["hitArea"].rootBounds().centre());
    EXPECT_EQ(real.position(), home) << "the object cannot be picked up";

    ASSERT_TRUE(visit.child.waitUntil([&] { return monster["retreatAnimation"].showing(); }));
    EXPECT_TRUE(real.showing());
    EXPECT_FALSE(monster["hungryAnimation"].visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return !real.visible(); }));
    EXPECT_FALSE(monster["retreatAnimation"].visible());
    EXPECT_FALSE(visit["confity"].visible());
    EXPECT_THAT(visit.takeHeard(), IsSupersetOf({"Whistle2", farewells[std::size_t(picture / 5)]}));

    // The next puzzle is already under way: its pieces pop in as the first one's did.
    const int whoops = visit.timesHeard("win");
    visit.child.wait(450ms);
    EXPECT_EQ(visit.timesHeard("win"), whoops);
    visit.child.wait(100ms);
    EXPECT_EQ(visit.timesHeard("win"), whoops + 1);
}

} // namespace
} // namespace zunto
