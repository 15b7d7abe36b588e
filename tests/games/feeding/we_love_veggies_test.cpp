/*
 * Checks WeLoveVeggies from joining the numbered dots to the fed monster. The finger helpers drive
 * the drawing: dot() finds a dot, jumpTo() moves the held finger to it without crossing others,
 * and joinAll() completes a picture in one stroke. After that the outline gives way to the whole
 * vegetable, a real one falls onto the table, and the monster comes up to be fed. Where single
 * frames matter, a test hangs a function on the visit's onTurn and collects values while it waits.
 */
#include "games/feeding/we_love_veggies.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

// The dots count from 1, so dot(visit, 1, 3) is the third "btn" inside "mc_1/og".
Clip dot(const Visit& visit, int picture, int number)
{
    return visit[fmt::format("mc_{}/og", picture)].child("btn", number);
}

TEST(WeLoveVeggies, AMonsterLabelNamesOnlyACommonSound)
{
    // The "PS_" in front is exchanged for the folder of common sounds, and the rest of the path is
    // kept.
    EXPECT_EQ(WeLoveVeggies::cueSound("PS_eating/Chew1.mp3"), inApp("CommonSounds/eating/Chew1.mp3"));
    // Each of these yields no file: the prefix is missing or not at the very start, nothing
    // follows it, or what follows is not a plain path downwards, as with "..", a leading slash or
    // a backslash.
    for (const char* label : {"", "Sound", "xPS_eating/Chew1.mp3", "PS_", "PS_../Music/tune.mp3",
                              "PS_eating/../../secret.mp3", "PS_/etc/passwd", "PS_eating\\Chew1.mp3"})
        EXPECT_EQ(WeLoveVeggies::cueSound(label), std::nullopt) << label;
}

/// The finger jumps there, so that it passes over nothing on the way.
void jumpTo(Visit& visit, const Clip& thing)
{
    visit.stage().move(thing.toRoot());
    // Gives the game time with the finger at this place before the next jump takes it away.
    visit.child.wait(20ms);
}

TEST(WeLoveVeggies, OnlyTheNextDotJoinsAndAPressOnAJoinedDotDrawsFromTheCurrentOne)
{
    Visit visit{"WeLoveVeggies_1"};
    Child& child = visit.child;
    visit.takeHeard();
    // Dot 1 has to come first, so a tap on dot 3 does nothing and is not heard.
    child.tap(dot(visit, 1, 3));
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    child.press(dot(visit, 1, 1));
    // Dot 2 is next, so 4 and 3 are passed without effect. Dot 3 must be visited again after 2
    // before it joins.
    jumpTo(visit, dot(visit, 1, 4));
    jumpTo(visit, dot(visit, 1, 3));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("1_Voxa")) << "another dot is not joined, and nothing is heard";
    jumpTo(visit, dot(visit, 1, 2));
    jumpTo(visit, dot(visit, 1, 3));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("2_Voxa", "3_Voxa")) << "several dots join in one stroke";
    child.release();
    EXPECT_FALSE(visit["hand_exp"].visible());

    child.press(dot(visit, 1, 1)); // Joined already: the line is taken up again at dot 3.
    jumpTo(visit, dot(visit, 1, 4));
    child.release();
    // The press on dot 1 is silent this time, as the line has already gone on from it.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("4_Voxa"));
}

/// The last stroke stays on the page, whatever the finger does, until the whole vegetable takes the outline's place.
TEST(WeLoveVeggies, TheLastJoinLeavesItsLineUntilTheWholeVegetableShows)
{
    Visit visit{"WeLoveVeggies_1"};
    Child& child = visit.child;
    // The clip that carries the line being drawn; its bounds tell whether a line is there.
    const Clip band = visit["mc_1"].childAt(0);
    const Clip whole = visit["mc_1/done"];
    // Counts up until a number is missing, which leaves the number of the last dot.
    int last = 1;
    while (visit["mc_1/og"].find("btn", last + 1))
        ++last;
    child.press(dot(visit, 1, 1));
    for (int k = 2; k <= last; ++k)
        jumpTo(visit, dot(visit, 1, k));
    ASSERT_FALSE(whole.visible());
    // Width and height are added because a level or upright line has hardly any extent in one of
    // them.
    EXPECT_GT(band.bounds().width + band.bounds().height, 10) << "the last line shows";
    child.release();
    // Tries to disturb the finished drawing with a new stroke over dots already joined.
    child.press(dot(visit, 1, 2));
    jumpTo(visit, dot(visit, 1, 1));
    child.release();
    ASSERT_FALSE(whole.visible());
    EXPECT_GT(band.bounds().width + band.bounds().height, 10) << "a release or a press takes nothing away";
    ASSERT_TRUE(child.waitUntil([&] { return whole.visible(); }));
    EXPECT_EQ(band.bounds().width + band.bounds().height, 0) << "gone with the outline";
}

/// Even where the outline doubles back, as between two spears of asparagus, the dots stand apart: each is 40 units
/// across its ring, shown at 0.8.
TEST(WeLoveVeggies, NoTwoDotsOfAPictureOverlap)
{
    for (int number = 0; number < 20; ++number) {
        Visit visit{fmt::format("WeLoveVeggies_{}", number)};
        std::vector<Point> dots;
        // Ends at the first number without a dot, so a picture may have as many as it likes.
        for (int k = 1; visit[fmt::format("mc_{}/og", number)].find("btn", k); ++k)
            dots.push_back(dot(visit, number, k).position());
        for (std::size_t a = 0; a < dots.size(); ++a) {
            // The second index starts after the first, so each pair is measured once. The limit is
            // 2 * 40 * 0.8 = 64 units.
            for (std::size_t b = a + 1; b < dots.size(); ++b)
                EXPECT_GT(distance(dots[a], dots[b]), 2 * 40 * 0.8) << number << ": " << a + 1 << " and " << b + 1;
        }
    }
}

TEST(WeLoveVeggies, AMissedDropSendsTheVegetableBackUntilItIsFed)
{
    Visit visit{"WeLoveVeggies_16"};
    Child& child = visit.child;
    child.press(dot(visit, 16, 1));
    for (int k = 2; k <= 10; ++k)
        jumpTo(visit, dot(visit, 16, k));
    child.release();
    child.wait(1s);
    EXPECT_THAT(visit.takeHeard(), Contains("Okra Wenno"));

    // Without the underscore this is the real vegetable to be fed; "mc_16" holds the dots and the
    // outline.
    const Clip food = visit["mc16"];
    const Clip monster = visit["monsters/Monster2"];
    ASSERT_TRUE(visit.playUntil([&] { return monster["hungryAnimation"].showing(); }));
    const Point home = food.position();
    child.press(food);
    // Far from the monster, so that the release that follows is a miss.
    child.moveTo({100, 100});
    child.wait(100ms);
    const Clip staring = monster["staticEyes"];
    EXPECT_FALSE(monster["hungryAnimation"].visible());
    EXPECT_TRUE(staring.showing());
    // Compared with the hungry pose: a pair of eyes alone would be much lower than 0.8 of its
    // height.
    EXPECT_GT(staring.height(), 0.8 * monster["hungryAnimation"].height()) << "the monster stares whole, not as eyes";
    child.release();
    child.wait(100ms);
    EXPECT_EQ(food.position(), home);
    // After a miss the monster is back in its hungry pose and can still be fed, which the next
    // drag relies on.
    EXPECT_TRUE(monster["hungryAnimation"].showing());
    EXPECT_FALSE(monster["eatingAnimation"].visible());

    child.dragOnto(food, monster["_hitArea"]);
    child.wait(100ms);
    EXPECT_TRUE(monster["eatingAnimation"].showing());
    EXPECT_TRUE(child.waitUntil([&] { return visit.finished(); }));
}

/// Joins every dot of the picture in one stroke.
void joinAll(Visit& visit, int picture)
{
    visit.child.press(dot(visit, picture, 1));
    // Stops at dot 10, so it completes a picture only if that has no further dots; a longer one
    // would stay open and the waits after it would run out.
    for (int k = 2; k <= 10; ++k)
        jumpTo(visit, dot(visit, picture, k));
    visit.child.release();
}

TEST(WeLoveVeggies, EveryPressOnTheFirstDotCountsOneAndTheVegetableIsNamedOnceWhole)
{
    struct Case {
        int picture;
        const char* title;
        bool whistles;
    };
    // Two pictures share a title and stay without the whistle, and a third has it, so neither the
    // name nor the whistle can be the same for all.
    for (const Case& it :
         {Case{1, "Okra Wenno", false}, Case{16, "Okra Wenno", false}, Case{8, "Potato Wenno", true}}) {
        Visit visit{fmt::format("WeLoveVeggies_{}", it.picture)};
        visit.takeHeard();
        for (int k = 0; k < 2; ++k) {
            visit.child.tap(dot(visit, it.picture, 1));
            visit.child.wait(100ms);
        }
        // While no second dot is joined, a press on the first one says its number again.
        EXPECT_THAT(visit.takeHeard(), ElementsAre("1_Voxa", "1_Voxa")) << it.picture;
        joinAll(visit, it.picture);
        const Clip done = visit[fmt::format("mc_{}/done", it.picture)];
        ASSERT_TRUE(visit.child.waitUntil([&] { return done.atLastFrame(); }, 10s)) << it.picture;
        const std::vector<std::string> heard = visit.takeHeard();
        // Counted after the last frame of the whole vegetable, so a title spoken both at the last
        // join and at the showing would give 2.
        EXPECT_EQ(std::ranges::count(heard, it.title), 1) << it.picture;
        EXPECT_EQ(std::ranges::count(heard, "WhistleShort1") > 0, it.whistles) << it.picture;
    }
}

/// The whole vegetable rests a second before it slides away; then the real one falls the same 90 pixels in every
/// frame onto the table, and cannot be taken before the monster is up.
TEST(WeLoveVeggies, TheWholeVegetableRestsASecondAndTheRealOneFallsNinetyPixelsAFrame)
{
    Visit visit{"WeLoveVeggies_3"};
    Child& child = visit.child;
    joinAll(visit, 3);
    const Clip done = visit["mc_3/done"];
    ASSERT_TRUE(child.waitUntil([&] { return done.atLastFrame(); }, 10s));
    const double rest = done.y();
    // Measured from the last frame of the animation: unmoved at 900 ms, lower on the screen at
    // 1200 ms.
    child.wait(900ms);
    EXPECT_EQ(done.y(), rest) << "still resting";
    child.wait(300ms);
    EXPECT_GT(done.y(), rest) << "sliding away";

    const Clip food = visit["mc3"];
    std::vector<double> heights;
    visit.onTurn = [&] {
        // It waits far away, and starts just above the screen.
        const bool falling = !heights.empty() || (food.toRoot().y < 0 && food.toRoot().y > -768);
        // A turn can pass without a new frame, so a height equal to the last is left out;
        // otherwise a difference of 0 would stand among the steps of 90.
        if (falling && (heights.empty() || heights.back() != food.toRoot().y))
            heights.push_back(food.toRoot().y);
    };
    const Clip popping = visit["monsters/Monster2/poppingAnimation"];
    ASSERT_TRUE(child.waitUntil([&] { return popping.showing(); }, 10s));
    // The fall has been recorded, and the drag below must not add heights to the list.
    visit.onTurn = {};
    // Fewer than three heights would leave the loop with next to nothing to compare.
    ASSERT_GE(heights.size(), 3U);
    for (std::size_t k = 1; k < heights.size(); ++k)
        EXPECT_NEAR(heights[k] - heights[k - 1], 90, 1e-6) << k;

    const Point landed = food.position();
    // The monster is still popping up here, so the food must not move, even when it is dragged to
    // the right place.
    child.dragOnto(food, visit["monsters/Monster2/_hitArea"]);
    EXPECT_EQ(food.position(), landed) << "not before the monster is up";
    EXPECT_FALSE(visit["monsters/Monster2/eatingAnimation"].visible());
}

/// The monster eats, the confetti and the retreat start together, and the visit ends once.
TEST(WeLoveVeggies, TheRetreatAndTheConfettiStartTogetherAndTheVisitEndsOnce)
{
    Visit visit{"WeLoveVeggies_5"};
    Child& child = visit.child;
    const Clip monster = visit["monsters/Monster2"];
    ASSERT_TRUE(visit.playUntil([&] { return monster["eatingAnimation"].showing(); }));
    int bothStarted = 0;
    int ends = 0;
    visit.onTurn = [&] {
        // Looks at each turn for a moment when both are on, which a check after the wait alone
        // could miss.
        bothStarted += int(monster["retreatAnimation"].showing() && visit["confity"].visible());
        ends += int(visit.finished());
    };
    ASSERT_TRUE(child.waitUntil([&] { return monster["retreatAnimation"].showing(); }, 10s));
    // The wait ends as soon as the retreat shows, so confetti that came any later would fail here.
    EXPECT_TRUE(visit["confity"].visible());
    EXPECT_FALSE(monster["eatingAnimation"].visible());
    EXPECT_TRUE(child.waitUntil([&] { return visit.finished(); }, 10s));
    EXPECT_GT(bothStarted, 0);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

} // namespace
} // namespace zunto
