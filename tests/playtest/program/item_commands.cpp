/*
 * Lists items, plays them through or meddles with them, and writes one JSON object a line. Playing
 * and meddling hand a trial to reportEachItem, which may run it on several threads at once. The
 * trials therefore only read the options they share and keep their results in their own variables.
 */
#include "tests/playtest/program/each_item.h"
#include "tests/playtest/program/meddling.h"
#include "tests/playtest/program/playthrough.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace zunto {
namespace {

using Json = nlohmann::ordered_json;

std::string lineOf(const Json& object)
{
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const char* nameOf(Outcome outcome)
{
    return outcome == Outcome::Finished ? "finished" : outcome == Outcome::Left ? "left" : "failed";
}

} // namespace

bool listCommand(const PlaytestOptions& options)
{
    // Goes through allListings, not the distinct items that the other commands use. It succeeds
    // even if nothing matches.
    for (const Listing& listing : allListings()) {
        if (!matches(options.items, listing.item.name))
            continue;
        const Json line{{"item", listing.item.name},    {"type", listing.item.type}, {"driver", listing.driver},
                        {"category", listing.category}, {"grade", listing.grade},    {"archive", listing.archive}};
        std::puts(lineOf(line).c_str());
    }
    return true;
}

bool playCommand(const PlaytestOptions& options)
{
    const VisitOptions visit{.size = options.size, .seed = options.seed};
    return reportEachItem(options, [&](const Listing& listing) {
        Playthrough played = playThrough(listing, visit);
        try {
            if (!options.shots.empty())
                saveShots(listing, visit, played, options.shots, options.film);
        } catch (const std::exception& error) {
            // Pictures that cannot be saved turn a finished play into a failed one. This has to
            // happen before the line is built, which reads both the outcome and the problems.
            played.outcome = Outcome::Failed;
            played.problems.push_back(std::string{"pictures are missing: "} + error.what());
        }
        const Json line{{"item", listing.item.name},
                        {"driver", listing.driver},
                        {"outcome", nameOf(played.outcome)},
                        {"problems", played.problems},
                        {"seconds", std::lround(toSeconds(played.length))}};
        // Only Failed counts against the run; an item that was left still passes.
        return ItemReport{lineOf(line), played.outcome != Outcome::Failed};
    });
}

bool meddleCommand(const PlaytestOptions& options)
{
    return reportEachItem(options, [&](const Listing& listing) {
        const std::vector<std::string> problems = meddleWith(listing, {.size = options.size, .seed = options.seed});
        const Json line{{"item", listing.item.name}, {"driver", listing.driver}, {"problems", problems}};
        return ItemReport{lineOf(line), problems.empty()};
    });
}

} // namespace zunto
