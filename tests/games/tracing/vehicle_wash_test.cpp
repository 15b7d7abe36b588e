/*
 * Plays vehicle-washing visits through a child's touches and checks what is then seen and heard.
 * The washing tests open a visit by item name, play on until a clip that marks the wanted stage is
 * visible, act through the visit's child and read clips by their path. Acts within a visit build
 * on each other, so sounds left from earlier ones are taken away before a check on new ones. The
 * last test instead makes games straight from a driver registry on the stage of an open visit.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

// Goes by alpha, not by the number of clips, so a patch that has faded to 0 counts as gone while
// its clip is still a child.
int soapLeft(const Visit& visit)
{
    const auto patches = visit["mc_0/done1/_target"].childrenContaining("soap");
    return std::ranges::count_if(patches, [](const Clip& patch) { return patch.alpha() > 0; });
}

TEST(VehicleWash, AnOldDotTakesUpTheLineFromTheCurrentOne)
{
    Visit visit{"VehicleWash_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["mc_0/tar1"].visible(); }));
    visit.child.press(visit["mc_0/og/btn1"]);
    // Drops what the opening and the press made sound, so that the next check hears just the move
    // onto btn9.
    visit.takeHeard();
    visit.child.moveOnto(visit["mc_0/og/btn9"]);
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    visit.child.moveOnto(visit["mc_0/og/btn3"]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("3_Voxa"));
    EXPECT_TRUE(visit["mc_0/tar2"].visible());
}

TEST(VehicleWash, AHoseHeldStillRinsesAPatchEveryTenthOfASecondAndLeavesAtTheNextMove)
{
    Visit visit{"VehicleWash_1"};
    Child& child = visit.child;
    ASSERT_TRUE(visit.playUntil([&] { return visit["tapArrow"].visible(); }));
    const int patches = soapLeft(visit);
    // After 300 ms, one patch every 100 ms gives three in 530 ms, at 300, 400 and 500. Without the
    // new wait, the second press would rinse more than three and the total would pass 6.
    for (const int rinsed : {3, 6}) { // Each press waits 300 ms anew.
        child.press(visit["pipe"]);
        child.wait(530ms);
        EXPECT_TRUE(visit.sounding("WaterFall5"));
        child.release();
        // Long enough for ten more patches, so the count below also shows that rinsing ended with
        // the release.
        child.wait(1s);
        EXPECT_EQ(soapLeft(visit), patches - rinsed);
        EXPECT_FALSE(visit.sounding("WaterFall5"));
    }

    child.press(visit["pipe"]);
    child.wait(10s);
    EXPECT_EQ(soapLeft(visit), 0);
    // Rinsing the last patch does not end the stage by itself. The pointer, still pressed, has to
    // move first, here by 5 to the right.
    EXPECT_FALSE(visit["mc_0/done3"].visible());
    child.moveTo(visit.stage().pointer() + Point{5, 0});
    EXPECT_TRUE(visit["mc_0/done3"].visible());
}

TEST(VehicleWash, ASpongeDraggedIntoACornerStaysWholeOnTheScreen)
{
    Visit visit{"VehicleWash_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["src"].visible() && visit["rubArrow"].visible(); }));
    const Clip sponge = visit["src"];
    const Rect screen = visit.child.screen();
    // Two opposite corners are enough for all four edges: the first tries right and bottom, the
    // second left and top.
    for (const Point corner : {Point{screen.right(), screen.bottom()}, Point{screen.x, screen.y}}) {
        visit.child.dragTo(sponge, corner);
        const Rect sponged = sponge.rootBounds();
        EXPECT_TRUE(sponged.x >= screen.x && sponged.y >= screen.y && sponged.right() <= screen.right() + 1 &&
                    sponged.bottom() <= screen.bottom() + 1)
            << corner.x << ", " << corner.y;
    }
}

TEST(VehicleWash, AClothLeftLyingGoesOnDrying)
{
    Visit visit{"VehicleWash_1"};
    ASSERT_TRUE(visit.playUntil([&] { return visit["cloth"].visible() && visit["rubArrow"].visible(); }));
    const Clip drop = visit["mc_0/done3/tar1"];
    // The first check needs a drop that has hardly dried when the drag ends, so the child must not
    // linger.
    visit.child.pause = 0s;
    visit.child.dragOnto(visit["cloth"], drop);
    EXPECT_GT(drop.alpha(), 0.5);
    visit.child.wait(1s);
    // Nothing is touched between the two checks, so the fall from above 0.5 comes from time alone.
    // Alpha may end below 0.
    EXPECT_LE(drop.alpha(), 0);
}

TEST(VehicleWash, EachVehicleHasItsOwnSoundAndWord)
{
    const struct {
        const char* item;
        const char* sound;
        const char* word;
    } cases[] = {{"VehicleWash_2", "CarEngineStart1", "car_Voxa"},
                 {"VehicleWash_3", "TruckHorn1", "icecreamtruck_Voxa"},
                 {"VehicleWash_4", "TruckHorn1", "truck_Voxa"}};
    // A fresh visit for each item starts the counts at nothing. Items 3 and 4 share a horn, so the
    // word alone tells them apart.
    for (const auto& [item, sound, word] : cases) {
        Visit visit{item};
        ASSERT_TRUE(visit.playUntil([&] { return visit["confity"].visible(); })) << item;
        EXPECT_EQ(visit.timesHeard(sound), 1) << item;
        EXPECT_EQ(visit.timesHeard(word), 1) << item;
    }
}

TEST(PictureGames, AContentNumberWithoutAPictureStartsNothing)
{
    DriverRegistry registry;
    addTracingDrivers(registry);
    const std::pair<const char*, const char*> games[] = {
        {"VehicleWash_1", "VehicleGamesASFiles.VehicleWash"},
        {"FirstWordsColoring_1", "VehicleGamesASFiles.FirstWordsColoring"},
        {"DotToDotAnimals_1", "AnimalsGamesASFiles.DotToDotAnimals"}};
    for (const auto& [item, driver] : games) {
        Visit visit{item};
        Stage& stage = visit.stage();
        visit.takeHeard();
        // None of these may have a picture in any of the three games, so 7 must change if one of
        // them grows that far.
        for (const int number : {0, -1, 7}) {
            const Clip movie = stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie())));
            const auto game = registry.makeGame(driver, stage);
            game->setHome(movie, number);
            EXPECT_THAT(visit.takeHeard(), IsEmpty()) << item << number;
        }
    }
}

} // namespace
} // namespace zunto
