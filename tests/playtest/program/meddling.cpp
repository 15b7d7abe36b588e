/*
 * Plays an item undisturbed, then with bouts of random touches ahead of its robot, then in one
 * fresh visit for each way out, left at a random moment. The undisturbed run comes first because
 * its length bounds the random moments, and because its own problems would otherwise be blamed on
 * the meddling. One random source serves all these stages, so the order of its draws decides what
 * a seed leads to.
 */
#include "tests/playtest/program/meddling.h"

#include "tests/playtest/kit/toddler.h"
#include "tests/playtest/program/playthrough.h"

#include <fmt/core.h>

#include <numeric>

namespace zunto {
namespace {

constexpr int bouts = 3;

struct WayOut {
    const char* name;
    void (*take)(Visit&);
};

/// At once, whatever the finger was doing. A button that is not there yet is not tapped.
void tapButton(Visit& visit, std::string_view name)
{
    // The loop returns on its first pass, so it taps one button at the most, and an empty list
    // falls through.
    for (const Clip& button : visit.child.seen(visit.stage().root(), name)) {
        visit.child.release();
        return visit.device.tap(visit.child.reach(button).value_or(button.rootBounds().centre()));
    }
}

constexpr WayOut waysOut[]{
    {"the back key", [](Visit& visit) { visit.stage().backKey(); }},
    {"the back button", [](Visit& visit) { tapButton(visit, "actHome"); }},
    {"the skip button", [](Visit& visit) { tapButton(visit, "actSkip"); }},
};

/// Stays in the item: it keeps off the host's buttons.
void fidget(Visit& visit, Random& random, Duration time)
{
    Toddler toddler{visit.device, std::uint64_t(random.randomRange(0, 1'000'000))};
    toddler.keepsOff = {"actHome", "actSkip", "homebtn", "btnhome"};
    toddler.fidgetFor(time, [&] { return visit.over(); });
}

void playFor(Visit& visit, Duration time)
{
    visit.playUntil([] { return false; }, time);
}

std::vector<std::string> leaveAt(Duration moment, const WayOut& way, Visit& visit)
{
    playFor(visit, moment);
    // The robot may come back early, so the rest of the time is waited out and the way out is
    // taken at the moment that the report names.
    visit.child.waitUntil([&] { return visit.elapsed() >= moment; }, moment);
    if (!visit.over())
        way.take(visit);
    visit.device.run(100ms);
    visit.leave();
    visit.device.run(5s); // Whatever the driver has left running gets its chance to trip.
    return visit.problems();
}

} // namespace

std::vector<std::string> meddleWith(const Listing& listing, VisitOptions options)
{
    // The items of one driver each get luck of their own.
    options.seed = std::accumulate(listing.item.name.begin(), listing.item.name.end(), options.seed,
                                   [](std::uint64_t mixed, char letter) { return mixed * 31 + letter; });
    // With seed 7 the name "a1" gives 7 * 31 + 97 = 314, then 314 * 31 + 49 = 9783. Long names
    // wrap round.
    Random random{options.seed};
    const Playthrough undisturbed = playThrough(listing, options);
    if (!undisturbed.problems.empty())
        return undisturbed.problems;
    const auto someMoment = [&] { return fromSeconds(random.between(0, toSeconds(undisturbed.length))); };

    const Playthrough played = playThrough(listing, options, [&](Visit& visit) {
        for (int bout = 0; bout < bouts; ++bout) {
            // The first bout starts at once. A later one follows after up to half the undisturbed
            // length, so 0 to 20 s in an item of 40 s.
            playFor(visit, bout == 0 ? 0s : someMoment() / 2);
            fidget(visit, random, 5s);
        }
    });
    std::vector<std::string> problems;
    for (const std::string& problem : played.problems)
        problems.push_back("after random input: " + problem);

    for (const WayOut& way : waysOut) {
        const Duration moment = someMoment();
        const auto report = [&](std::string_view problem) {
            problems.push_back(fmt::format("after {} at {:.1f} s: {}", way.name, toSeconds(moment), problem));
        };
        try {
            Visit visit{listing, options};
            for (const std::string& problem : leaveAt(moment, way, visit))
                report(problem);
        } catch (const std::exception& error) {
            report(error.what());
        }
    }
    return problems;
}

} // namespace zunto
