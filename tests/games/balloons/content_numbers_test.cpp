#include "tests/games/balloons/second_start.h"
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

#include <tuple>

namespace zunto {
namespace {

TEST(BalloonGames, ANumberThatPicksNothingStartsNothing)
{
    // A listed item of the game, and a number just outside its table, or none.
    for (const auto& [item, driver, number] : std::vector<std::tuple<std::string, std::string, int>>{
             {"FishBubbles_1", "ABCGamesASFILES.FishBubbles", 0},
             {"FishBubbles_1", "ABCGamesASFILES.FishBubbles", 27},
             {"PopBalloonsRevealLetter_1", "ABCGamesASFILES.PopBalloonsRevealLetter", 0},
             {"PopBalloonsRevealLetter_1", "ABCGamesASFILES.PopBalloonsRevealLetter", 27},
             {"FunWithShapeBalloons_1", "ShapesGamesASFiles.FunWithShapeBalloons", 0},
             {"FunWithShapeBalloons_1", "ShapesGamesASFiles.FunWithShapeBalloons", 8},
             {"tapOnEgg_1", "ABCGamesASFILES.tapOnEgg", 0},
             {"tapOnEgg_1", "ABCGamesASFILES.tapOnEgg", 27},
             {"SurpriseEggAnimals_1", "AnimalsGamesASFiles.SurpriseEggAnimals", 0},
             {"SurpriseEggAnimals_1", "AnimalsGamesASFiles.SurpriseEggAnimals", 7},
             {"SurpriseVehicles_1", "VehicleGamesASFiles.SurpriseVehicles", 0},
             {"SurpriseVehicles_1", "VehicleGamesASFiles.SurpriseVehicles", 4}}) {
        Visit visit{item};
        visit.device.run(3s); // The item's own instruction.
        const SecondStart again = startAgain(visit, driver, number);
        visit.device.run(3s);
        // The item that the visit opened may go on rattling its own eggs.
        std::vector<std::string> heard = visit.takeHeard();
        std::erase(heard, "Egg Shake");
        EXPECT_EQ(heard, std::vector<std::string>{}) << item << " started with " << number;
    }
}

} // namespace
} // namespace zunto
