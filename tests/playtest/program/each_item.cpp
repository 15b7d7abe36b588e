/*
 * Picks the items and runs a trial on each with a pool of threads, while the calling thread prints
 * the reports in order. Each trial is a packaged task whose future brings back its report or its
 * exception.
 */
#include "tests/playtest/program/each_item.h"

#include "content/base/parallel.h"
#include "runtime/base/random.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <future>
#include <map>
#include <thread>

namespace zunto {
namespace {

std::vector<Listing> chosenItems(const PlaytestOptions& options)
{
    std::vector<Listing> items = distinctItems(options.items);
    if (options.perDriver == 0)
        return items;
    std::map<std::string, int> taken;
    // The shuffle decides which items stay: with two per driver, the third of a driver in shuffled
    // order is dropped. The same seed gives the same choice.
    std::erase_if(Random{options.seed}.ShuffleArray(items),
                  [&](const Listing& item) { return ++taken[item.driver] > options.perDriver; });
    std::ranges::stable_sort(items, {}, &Listing::driver);
    return items;
}

} // namespace

bool reportEachItem(const PlaytestOptions& options, const std::function<ItemReport(const Listing&)>& trial)
{
    const std::vector<Listing> items = chosenItems(options);
    if (items.empty())
        throw std::runtime_error{"no item of the catalogs is called " + options.items};

    std::vector<std::packaged_task<ItemReport()>> tasks;
    std::vector<std::future<ItemReport>> reports;
    for (const Listing& item : items)
        reports.push_back(tasks.emplace_back([&] { return trial(item); }).get_future());

    std::atomic<std::size_t> next = 0;
    // Declared last, so if get rethrows a trial's exception, the threads are stopped and joined
    // before the tasks and items they use are destroyed.
    std::vector<std::jthread> workers(options.jobs ? options.jobs : content::usableCores());
    for (std::jthread& worker : workers) {
        worker = std::jthread{[&](const std::stop_token& stop) {
            // The atomic counter hands out each index once.
            for (std::size_t task = next++; task < tasks.size() && !stop.stop_requested(); task = next++)
                tasks[task]();
        }};
    }

    bool allPassed = true;
    for (auto& report : reports) {
        const auto [line, passed] = report.get();
        std::puts(line.c_str());
        std::fflush(stdout);
        allPassed = allPassed && passed;
    }
    return allPassed;
}

} // namespace zunto
