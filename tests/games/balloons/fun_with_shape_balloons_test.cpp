/*
 * Drags shape balloons about and checks where they end up, what is heard and how the basket fills.
 * Balloons can be picked up once the clouds have gone, so both tests wait for that. A balloon
 * dropped on the basket vanishes and moves the basket one frame on, while one let go elsewhere
 * returns to the place it came from. The seventh brings the praise, the basket's flight and the
 * confetti.
 */
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

namespace zunto {
namespace {

// Balloon k of the movie is at index k - 1. The clips' names are spelled "ballon", and the lookup
// depends on that spelling.
std::vector<Clip> balloonsOf(const Visit& visit)
{
    std::vector<Clip> balloons;
    for (int k = 1; k <= 7; ++k)
        balloons.push_back(visit["ballon" + std::to_string(k)]);
    return balloons;
}

TEST(FunWithShapeBalloons, BalloonsWaitForTheCloudsAndOneLetGoElsewhereComesBackSilently)
{
    Visit visit{"FunWithShapeBalloons_6"};
    const std::vector<Clip> balloons = balloonsOf(visit);
    const Point home = balloons[0].position();
    visit.child.pressAt(balloons[0].rootBounds().centre());
    visit.child.release();
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 0) << "the clouds still cover it";
    ASSERT_TRUE(visit.child.waitUntil([&] { return !visit["clouds"].visible(); }, 5s));

    // The drop point is high in the middle of the screen, away from the basket. No time runs
    // before the check, so the balloon must be home at once and exactly.
    visit.child.dragTo(balloons[0], {visit.child.screen().width / 2, 0.1 * visit.child.screen().height});
    EXPECT_EQ(balloons[0].position(), home);
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 1);
    // The shape's name belongs to picking the balloon up, so it is heard although the balloon
    // misses the basket. The drop itself adds neither the wrong sound nor the right one.
    EXPECT_EQ(visit.timesHeard("heart_Voxa"), 1);
    EXPECT_EQ(visit.timesHeard("Wrong3") + visit.timesHeard("SfxWindChime4"), 0);
    EXPECT_EQ(visit["Basket"].frame(), 1);

    // Let go outside the window, or over the host's back button: the drag ends there all the same.
    const Point second = balloons[1].position();
    for (const Point away : {Point{-40, -40}, visit.stage().root().find("actHome").rootBounds().centre()}) {
        ASSERT_TRUE(visit.child.press(balloons[1]));
        visit.child.moveTo(away);
        visit.child.release();
        EXPECT_EQ(balloons[1].position(), second) << "it went home";
        // Moving on after the release shows whether the drag is really over: a balloon still held
        // would follow to this place.
        visit.child.moveTo(balloons[2].rootBounds().centre());
        EXPECT_EQ(balloons[1].position(), second) << "and no longer follows the finger";
    }
    EXPECT_FALSE(visit.over());
}

TEST(FunWithShapeBalloons, TheBasketFillsFrameByFrameAndFliesOffWhenFull)
{
    Visit visit{"FunWithShapeBalloons_2"};
    ASSERT_TRUE(visit.child.waitUntil([&] { return !visit["clouds"].visible(); }, 5s));
    const Clip basket = visit["Basket"];
    const std::vector<Clip> balloons = balloonsOf(visit);
    for (std::size_t k = 0; k < balloons.size(); ++k) {
        ASSERT_TRUE(visit.child.dragOnto(balloons[k], basket));
        // The empty basket stands at frame 1, so the first balloon (k = 0) brings frame 2 and the
        // seventh (k = 6) frame 8.
        EXPECT_EQ(basket.frame(), int(k) + 2);
        EXPECT_FALSE(balloons[k].visible());
        EXPECT_EQ(basket["matchBalloon1"].frame(), 2) << "the basket's balloons show the square";
    }
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 7);
    EXPECT_TRUE(visit.child.waitUntil([&] { return basket["matchObj"]["shape"].frame() == 2; }, 3s));
    // Which of the seven praises is spoken is left open, so their counts are added up and must
    // come to exactly one.
    int praised = 0;
    for (const std::string_view praise : {"excellent_Voxa", "brilliant_Voxa", "Amazing!_Voxa", "fantastic_Voxa",
                                          "Good Job!_Voxa", "Nice Work!_Voxa", "Bravo!_Voxa"})
        praised += visit.timesHeard(praise);
    EXPECT_EQ(praised, 1);
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["confity"].visible(); }, 5s));
    // y grows downwards, so a bottom edge below 1 means that the whole basket is above the top of
    // the screen.
    EXPECT_LT(basket.rootBounds().bottom(), 1) << "the basket has flown off";
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 10s));
}

} // namespace
} // namespace zunto
