#pragma once

#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

namespace zunto {

enum class Outcome { Finished, Left, Failed };

struct Playthrough {
    Outcome outcome = Outcome::Failed;
    std::vector<std::string> problems;
    Duration length{};
    /// The moments at which the finger was down, from the start of the item.
    std::vector<Duration> touches;
};

/// Lets the item's robot play it from start to end, after the `prelude` if there is one.
Playthrough playThrough(const Listing& listing, const VisitOptions& options,
                        const std::function<void(Visit&)>& prelude = {});

/// Plays it again, which goes as it did before, and saves "<item>-start.png", "-middle.png" and "-end.png" in the
/// folder. `film` adds that many pictures, evenly spread over the time: "<item>-01.png" and so on.
void saveShots(const Listing& listing, const VisitOptions& options, const Playthrough& before,
               const std::string& folder, int film);

} // namespace zunto
