#pragma once

#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/kit/driver_table.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

namespace zunto {

/// A template on a fresh copy of the visit's movie, laid over it, with a count and sounds that no item of the
/// catalogs gives. The visit's own driver goes on beneath.
struct AnotherRun {
    AnotherRun(Visit& visit, std::string_view key, const std::string& word, int count, std::vector<std::string> sounds)
        : movie(visit.stage().instantiate(std::make_shared<Movie>(visit.stage().movieOf(visit.movie()))))
    {
        DriverRegistry registry;
        addActivityDrivers(registry);
        visit.stage().root().add(movie);
        driver = registry.makeActivity(qualifiedDriverName(DriverKind::Activity, key), visit.stage(), word);
        driver->loadGame(movie, count, std::move(sounds));
    }
    ~AnotherRun() { driver->removeAllStuff(); }
    AnotherRun(const AnotherRun&) = delete;
    AnotherRun& operator=(const AnotherRun&) = delete;

    Clip movie;
    std::unique_ptr<Activity> driver;
};

} // namespace zunto
