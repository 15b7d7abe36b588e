#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

TEST(CrushTheFruits, EveryCrushNamesTheSetsFruit)
{
    for (const auto& [number, name] : {std::pair{2, "Mango"}, {4, "Grape"}, {17, "Raspberry"}, {12, "Grapefruit"}}) {
        Visit visit{"CrushTheFruits_" + std::to_string(number)};
        ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 2; })) << number;
        EXPECT_EQ(visit.timesHeard(name), 2) << number;
        EXPECT_EQ(visit.timesHeard("Crush the _______Voxa"), 1);
    }
}

/// How long after the fifth splat the game ends.
Duration endAfterTheFifth(const std::string& item)
{
    Visit visit{item};
    EXPECT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 5; }));
    visit.child.release();
    const Duration fifth = visit.elapsed();
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 4s));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1) << item;
    return visit.elapsed() - fifth;
}

/// The vegetables end with the first splash after the fifth splat; the fruits then wait for the fifth name too.
TEST(CrushTheFruits, TheFifthCrushEndsTheGameOnceItsSplashAndThenItsNameAreOver)
{
    const Duration veggie = endAfterTheFifth("SplatTheVeggies_11");
    const Duration fruit = endAfterTheFifth("CrushTheFruits_11");
    EXPECT_GE(veggie, 400ms) << "not before the splash";
    EXPECT_GT(fruit, veggie);
}

} // namespace
} // namespace zunto
