#pragma once

#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zunto {

/// The visit's driver started once more, on a fresh copy of its movie, with a number that no catalog lists.
struct SecondStart {
    Clip movie;
    std::unique_ptr<Game> game;
};

inline SecondStart startAgain(Visit& visit, const std::string& driver, int number)
{
    DriverRegistry registry;
    addBalloonDrivers(registry);
    Stage& stage = visit.stage();
    SecondStart again{
        visit.movie().parent().add(stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie())))),
        registry.makeGame(driver, stage)};
    EXPECT_TRUE(again.game) << driver;
    visit.takeHeard();
    if (again.game)
        again.game->setHome(again.movie, number);
    return again;
}

} // namespace zunto
