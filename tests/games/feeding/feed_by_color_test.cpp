/*
 * Feeds a monster that wants foods of its own colour, and checks the deal, the voices, the
 * refusals and the ending. The deal varies, so dealt sorts the six foods by label and the drag
 * tests pick their right foods and decoys from its result. The monster's state is read as the
 * frame of its frm1 clip: 2 is waiting, 3 eating, 4 refusing, 5 done and 6 leaving. Tests wait for
 * such a frame before they act, because the same drop has a different effect in each state.
 */
#include "tests/games/feeding/beside.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;

std::string food(int k)
{
    return "bg/monsters/fruit" + std::to_string(k);
}

struct Deal {
    std::vector<Clip> right;
    std::vector<Clip> decoys;
};

// Compares the label of each food with the monster's, so it needs no frame arithmetic. Both lists
// keep the order from fruit1 to fruit6.
Deal dealt(Visit& visit)
{
    const std::string_view colour = visit["bg/monsters/Monster1"].label();
    Deal deal;
    for (int k = 1; k <= 6; ++k) {
        const Clip one = visit[food(k)];
        (one.label() == colour ? deal.right : deal.decoys).push_back(one);
    }
    return deal;
}

TEST(FeedByColor, TheMonsterHasTheNumbersColourAndGetsThreeOfItsFoodsAmongThreeDecoysOfOtherColours)
{
    for (const int colour : {1, 2, 4, 7}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            Visit visit{"FeedByColor_" + std::to_string(colour), {.seed = seed}};
            EXPECT_EQ(visit["bg/monsters/Monster1"].frame(), colour);
            std::set<int> right, decoys;
            for (int k = 1; k <= 6; ++k) {
                const int frame = visit[food(k)].frame();
                // Each colour owns five frames in a row: for colour 4 the right foods lie above 15
                // and up to 20.
                if (frame > 5 * (colour - 1) && frame <= 5 * colour)
                    right.insert(frame);
                else
                    decoys.insert(frame);
            }
            // The sets drop duplicates, so a size of three also proves that the three frames
            // differ.
            EXPECT_THAT(right, SizeIs(3)) << colour;
            EXPECT_THAT(decoys, SizeIs(3)) << colour;
            // Frames 11 to 35 belong to colours 3 to 7, so foods of colours 1 and 2 never serve as
            // decoys.
            EXPECT_THAT(decoys, Each(AllOf(Ge(11), Le(35)))) << colour;
        }
    }
}

TEST(FeedByColor, AFoodSaysItsColourWhenPickedUpButNeverTwiceAtOnce)
{
    Visit visit{"FeedByColor_1"};
    Child& child = visit.child;
    const Deal deal = dealt(visit);
    visit.takeHeard();
    child.press(deal.right[0]);
    child.release();
    // This second green food is silent because the green voice is still sounding, while the
    // decoy's voice is not held back by it. Hence three presses give two voices.
    child.press(deal.right[1]);
    child.release();
    child.press(deal.decoys[0]);
    child.release();
    // The decoy's colour depends on the deal, so the expected voice is built from its label.
    const std::string other = std::string{deal.decoys[0].label()} + "_Voxa";
    EXPECT_THAT(visit.takeHeard(), ElementsAre("green_Voxa", other));
    // Once the voice has ended, the very food that was silent before must speak.
    ASSERT_TRUE(child.waitUntil([&] { return !visit.sounding("green_Voxa"); }));
    child.press(deal.right[1]);
    child.release();
    EXPECT_THAT(visit.takeHeard(), ElementsAre("green_Voxa"));
}

TEST(FeedByColor, ADecoyIsRefusedUntilTheMonsterIsDoneAndAnEatenFoodLocksTheOthersForHalfASecond)
{
    Visit visit{"FeedByColor_3"};
    Child& child = visit.child;
    const Clip states = visit["bg/monsters/Monster1/frm1"];
    const Clip mouth = states["_hitArea"];
    const Deal deal = dealt(visit);
    ASSERT_TRUE(child.waitUntil([&] { return states.frame() == 2; }));

    const Point home = deal.decoys[0].position();
    visit.takeHeard();
    child.dragOnto(deal.decoys[0], mouth);
    EXPECT_EQ(deal.decoys[0].position(), home);
    EXPECT_EQ(states.frame(), 4) << "it refuses";
    EXPECT_THAT(visit.takeHeard(), Contains("UhohLady1"));
    ASSERT_TRUE(child.waitUntil([&] { return states.frame() == 2; }));

    child.dragOnto(deal.right[0], mouth);
    EXPECT_EQ(states.frame(), 3) << "it eats";
    const Point waiting = deal.right[1].position();
    EXPECT_TRUE(deal.right[0].visible()) << "it is still shrinking";
    child.press(deal.right[1]);
    child.moveTo({100, 100});
    EXPECT_EQ(deal.right[1].position(), waiting) << "no food can be taken while one shrinks";
    child.release();
    ASSERT_TRUE(child.waitUntil([&] { return !deal.right[0].visible(); }));
    // Tries to pick up the eaten food; the last check of the test shows that this did not bring it
    // back.
    child.press(deal.right[0]);
    child.moveTo({100, 100});
    child.release();

    for (int k = 1; k <= 2; ++k) {
        // A right food is also accepted while the monster still eats, so frame 3 will do as well
        // as frame 2. The 600 ms after the drop outlast the half-second lock, so the next food can
        // be taken.
        ASSERT_TRUE(child.waitUntil([&] { return states.frame() == 2 || states.frame() == 3; }));
        child.dragOnto(deal.right[std::size_t(k)], mouth);
        child.wait(600ms);
    }
    ASSERT_TRUE(child.waitUntil([&] { return states.frame() == 5; }));
    visit.takeHeard();
    child.dragOnto(deal.decoys[1], mouth);
    EXPECT_EQ(states.frame(), 5) << "once it is done a decoy just goes back";
    EXPECT_THAT(visit.takeHeard(), Not(Contains("UhohLady1")));
    EXPECT_FALSE(deal.right[0].visible()) << "an eaten food never comes back";
}

TEST(FeedByColor, TheConfettiComesAsTheMonsterHasLeftAndEndsTheGame)
{
    Visit visit{"FeedByColor_6"};
    Child& child = visit.child;
    const Clip states = visit["bg/monsters/Monster1/frm1"];
    const Clip confetti = visit["bg/confetti"];
    ASSERT_TRUE(visit.playUntil([&] { return states.frame() == 6; }));
    child.release();
    EXPECT_FALSE(confetti.visible());
    const Point home = dealt(visit).decoys[0].position();
    child.dragTo(dealt(visit).decoys[0], {200, 200});
    EXPECT_EQ(dealt(visit).decoys[0].position(), home) << "nothing can be taken once it leaves";
    visit.takeHeard();
    ASSERT_TRUE(child.waitUntil([&] { return confetti.visible(); }));
    EXPECT_THAT(visit.takeHeard(), Contains("BalloonBurst2"));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
    // Burst and cheer are separate moments: no cheer has sounded when the confetti appears, one
    // has by its frame 8, and the visit finishes later still.
    ASSERT_TRUE(child.waitUntil([&] { return confetti.frame() >= 8; }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_FALSE(visit.finished());
    ASSERT_TRUE(child.waitUntil([&] { return visit.finished(); }));
}

TEST(FeedByColor, ANumberWithoutAColourDealsNoFood)
{
    Visit visit{"FeedByColor_1"};
    // The numbers just outside 1 to 7, whose frames the first test works out.
    for (const int number : {0, 8}) {
        const Beside other{visit, "FeedByColor", number};
        visit.child.wait(1s);
        EXPECT_THAT(visit.child.seen(other.movie, "fruit?"), IsEmpty()) << number;
    }
}

} // namespace
} // namespace zunto
