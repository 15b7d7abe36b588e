/*
 * Starts the application again and again until the shared tally holds the wanted number of events,
 * then prints the tally as one line of JSON. The result is true when no start has met a problem.
 */
#include "content/base/disk.h"
#include "runtime/base/log.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/program/commands.h"
#include "tests/playtest/program/monkey.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace zunto {

bool monkeyCommand(const PlaytestOptions& options)
{
    constexpr int mostEventsOfAStart = 20'000;
    log::setLevel(log::Level::Silent); // Downloads fail all the time.

    MonkeyTally tally;
    Random random{options.seed};
    std::optional<content::ScratchFolder> storage;
    while (tally.events < options.events) {
        // Every other start finds what the last one has stored.
        if (tally.starts % 2 == 0)
            storage.emplace();
        Monkey monkey{{.size = options.size,
                       .seed = std::uint64_t(random.randomRange(0, 1'000'000'000)),
                       .applicationFolder = builtApplicationFolder(),
                       .serverFolder = builtServerFolder(),
                       .storageFolder = storage->path()},
                      tally};
        // A start gets 1 to 20,000 more events, but not beyond the total: with 45,000 of 50,000
        // done, a draw of 12,000 stops at 50,000.
        monkey.play(std::min(options.events, tally.events + random.randomRange(1, mostEventsOfAStart)));
    }

    std::vector<std::string> problems;
    for (const auto& [problem, event] : tally.problems)
        problems.push_back(fmt::format("{} (at event {})", problem, event));
    const nlohmann::ordered_json line{{"events", tally.events},
                                      {"items_opened", tally.itemsOpened},
                                      {"problems", problems},
                                      {"items_finished", tally.itemsFinished},
                                      {"drivers", tally.drivers.size()},
                                      {"starts", tally.starts},
                                      {"ways_home", tally.waysHome},
                                      {"frames_drawn", tally.framesDrawn},
                                      {"sights", tally.sights}};
    std::puts(line.dump().c_str());
    return problems.empty();
}

} // namespace zunto
