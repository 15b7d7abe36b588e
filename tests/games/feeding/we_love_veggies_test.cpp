#include "games/feeding/we_love_veggies.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

Clip dot(const Visit& visit, int picture, int number)
{
    return visit[fmt::format("mc_{}/og", picture)].child("btn", number);
}

TEST(WeLoveVeggies, AMonsterLabelNamesOnlyACommonSound)
{
    EXPECT_EQ(WeLoveVeggies::cueSound("PS_eating/Chew1.mp3"), inApp("CommonSounds/eating/Chew1.mp3"));
    for (const char* label : {"", "Sound", "xPS_eating/Chew1.mp3", "PS_", "PS_../Music/tune.mp3",
                              "PS_eating/../../secret.mp3", "PS_/etc/passwd", "PS_eating\\Chew1.mp3"})
        EXPECT_EQ(WeLoveVeggies::cueSound(label), std::nullopt) << label;
}

/// The finger jumps there, so that it passes over nothing on the way.
void jumpTo(Visit& visit, const Clip& thing)
{
    visit.stage().move(thing.toRoot());
    visit.child.wait(20ms);
}

TEST(WeLoveVeggies, OnlyTheNextDotJoinsAndAPressOnAJoinedDotDrawsFromTheCurrentOne)
{
    Visit visit{"WeLoveVeggies_1"};
    Child& child = visit.child;
    visit.takeHeard();
    child.tap(dot(visit, 1, 3));
    EXPECT_THAT(visit.takeHeard(), IsEmpty());

    child.press(dot(visit, 1, 1));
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
    EXPECT_THAT(visit.takeHeard(), ElementsAre("4_Voxa"));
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

    const Clip food = visit["mc16"];
    const Clip monster = visit["monsters/Monster2"];
    ASSERT_TRUE(visit.playUntil([&] { return monster["hungryAnimation"].showing(); }));
    const Point home = food.position();
    child.dragTo(food, {100, 100});
    child.wait(100ms);
    EXPECT_EQ(food.position(), home);
    EXPECT_TRUE(monster["hungryAnimation"].showing());
    EXPECT_FALSE(monster["eatingAnimation"].visible());

    child.dragOnto(food, monster["_hitArea"]);
    child.wait(100ms);
    EXPECT_TRUE(monster["eatingAnimation"].showing());
    EXPECT_TRUE(child.waitUntil([&] { return visit.finished(); }));
}

} // namespace
} // namespace zunto
