/*
 * Plays whole visits to one game and judges them from outside, by the sounds heard and the clips
 * showing. The first test runs three items to their end; the second follows one item through its
 * closing scene, where holding, missing and feeding the fruit must each leave the right clip
 * showing. Both let playUntil do the snapping, so their own checks on the fruit begin once it is
 * visible.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(ChompingMonsters, EachNumberPlaysItsOwnFruitClipAloneWithItsPiecesAndItsVoice)
{
    struct Case {
        const char* item;
        const char* activity;
        const char* voice;
        int pieces;
    };
    for (const Case& one :
         {Case{"ChompingMonsters_1", "activity1", "Apple", 3}, Case{"ChompingMonsters_8", "activity8", "strawberry", 3},
          Case{"ChompingMonsters_20", "activity20", "Plum", 4}}) {
        Visit visit{one.item};
        const Clip activity = visit[one.activity];
        visit.child.wait(2s);
        // The count must equal the pieces, so items 1 and 8 need three wins within the first two
        // seconds and item 20 needs four.
        EXPECT_EQ(visit.timesHeard("win"), one.pieces) << one.item;
        EXPECT_THAT(visit.child.seen(activity, "o?"), SizeIs(one.pieces)) << one.item;
        bool alone = true;
        // The flag can only fall, so a single turn with a second activity showing fails the item,
        // even if that clip is gone by the end.
        visit.onTurn = [&] { alone = alone && visit.child.showing("activity*").size() == 1; };
        ASSERT_TRUE(visit.playUntil([&] { return activity["fruit"].visible(); })) << one.item;
        EXPECT_THAT(visit.heard(), Contains(one.voice)) << one.item;
        ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); })) << one.item;
        EXPECT_TRUE(alone) << one.item;
    }
}

TEST(ChompingMonsters, TheMonsterComesASecondAfterTheLastSnapAndEatsTheFruitAsItStands)
{
    Visit visit{"ChompingMonsters_2"};
    Child& child = visit.child;
    const Clip activity = visit["activity2"];
    const Clip fruit = activity["fruit"];
    ASSERT_TRUE(visit.playUntil([&] { return fruit.visible(); }));
    child.release();
    // Still hidden at 950 ms and showing by 1050 ms: the two checks pin the second to a window of
    // 100 ms.
    child.wait(950ms);
    EXPECT_FALSE(activity["poppingAnimation"].visible());
    ASSERT_TRUE(child.waitUntil([&] { return activity["poppingAnimation"].showing(); }, 100ms));
    ASSERT_TRUE(child.waitUntil([&] { return activity["hungryAnimation"].showing(); }));

    const Point home = fruit.position();
    child.press(fruit);
    child.moveTo({100, activity["eye1"].toRoot().y});
    child.wait(100ms);
    EXPECT_EQ(fruit.frame(), 1) << "the fruit keeps its look while it is held";
    EXPECT_TRUE(activity["eye1"].showing() && activity["eye2"].showing()) << "the eyes follow the finger";
    child.release();
    EXPECT_EQ(fruit.position(), home);
    EXPECT_TRUE(activity["hungryAnimation"].showing());
    visit.takeHeard();

    child.dragOnto(fruit, activity["hitArea"]);
    EXPECT_FALSE(fruit.visible());
    EXPECT_TRUE(activity["eatingAnimation"].showing());
    ASSERT_TRUE(child.waitUntil([&] { return visit.finished(); }));
    EXPECT_THAT(visit.takeHeard(),
                AllOf(Contains("Chew1"), Contains("Whistle2"), Contains("Cheerkids1"), Not(Contains("Burpnew"))));
}

} // namespace
} // namespace zunto
