#pragma once

#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

namespace zunto {

/// The game of a visit started once more beside it, on a copy of its movie, with a content number that no item of
/// the catalog has. The copy stands over the visit's own movie, so that the child sees and reaches what it shows. It
/// is taken down at the end of its scope.
class Beside {
public:
    Beside(Visit& visit, std::string_view key, int number)
        : movie(visit.stage().instantiate(std::make_shared<Movie>(visit.stage().movieOf(visit.movie()))))
    {
        DriverRegistry registry;
        addFeedingDrivers(registry);
        driver = registry.makeGame(qualifiedDriverName(DriverKind::Game, key), visit.stage());
        visit.movie().parent().add(movie);
        driver->setHome(movie, number);
    }
    ~Beside()
    {
        driver->removeAllStuff();
        movie.remove();
    }
    Beside(const Beside&) = delete;
    Beside& operator=(const Beside&) = delete;

    Clip movie;

private:
    std::unique_ptr<Game> driver;
};

} // namespace zunto
