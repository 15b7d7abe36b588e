/*
 * Starts the host on a headless device, opens one catalog item and follows that single launch. The
 * constructor notes the launch number, the movie and the place in the device's list of played
 * sounds, and the other methods measure against these. Input comes from the item's robot through
 * playUntil, or from the child. The end event and leave write their findings into the same State,
 * and what leave finds is told by the next call of problems.
 */
#include "tests/playtest/kit/visit.h"

#include "app/host.h"
#include "tests/playtest/kit/inspection.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/robot_reins.h"
#include "tests/playtest/robots/all_robots.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <utility>

namespace zunto {
namespace {

Listing listingOf(std::string_view itemName)
{
    const auto items = distinctItems(itemName);
    if (items.empty())
        throw std::runtime_error{fmt::format("no catalog lists {}", itemName)};
    return items.front();
}

} // namespace

// Members are destroyed in reverse order, so the host goes before the reins and the scope, and the
// whole State before the device, which Visit declares earlier. The host is optional because it
// needs the settings, which are read only in the constructor's body.
struct Visit::State {
    State(HeadlessDevice& device, const Listing& listing)
        : listing(listing), scope(device.stage, "visit"), reins(device)
    {
    }

    const RunningItem* running() const { return host->launcher.running(); }

    Listing listing;
    Scope scope;
    RobotReins reins;
    std::optional<stories_MainDoc> host;
    std::set<std::string> ofTheCatalog; ///< The lasting things that the catalog screen has.
    std::vector<std::string> problems;

    Clip movie;
    int launch = 0;
    Duration startedAt{};
    bool finished = false;
    std::size_t firstSound = 0;
    std::size_t soundsTaken = 0;
    std::optional<std::size_t> endOfSounds;
};

Visit::Visit(std::string_view itemName, VisitOptions options) : Visit(listingOf(itemName), options) {}

Visit::Visit(const Listing& listing, VisitOptions options)
    : device({.size = options.size,
              .seed = options.seed,
              .applicationFolder = builtApplicationFolder(),
              .serverFolder = builtServerFolder()}),
      child(*this, options.seed), state(std::make_unique<State>(device, listing))
{
    device.system.deviceInfo.armProcessor = options.armProcessor;
    state->scope.on(events::goBackToMainSongPage, [this] {
        state->finished = true;
        // value_or keeps the first mark, so a second end event does not move it. Sounds played
        // after the mark are left out of heard.
        state->endOfSounds = state->endOfSounds.value_or(device.audio.played().size());
    });

    const auto settings = readSettings(stage().files());
    if (!settings)
        throw std::runtime_error{settings.error()};
    stories_MainDoc& host = state->host.emplace(stage(), *settings);
    device.runFrames(2);
    stage().turn([&] { host.openItem(listing.grade, listing.category, listing.item.name); });

    // Each check that fails moves firstSound up, so the sounds since the last failed check already
    // belong to the item. While the catalog is on the screen, the check also gathers its lasting
    // things, which leave later compares with.
    const auto started = [&] {
        if (state->running() && state->running()->movie)
            return true;
        state->firstSound = device.audio.played().size();
        if (host.scene() == Scene::LoadButtons)
            state->ofTheCatalog.merge(lastingThings(device));
        return false;
    };
    if (!device.runUntil(started, 60s))
        throw std::runtime_error{fmt::format("the item does not start: {}", fmt::join(problems(), "; "))};

    state->movie = state->running()->movie;
    state->launch = state->running()->launch;
    state->startedAt = stage().now();
    // Set only after the launch, so onTurn does not run while the item is being opened. A
    // FrameMeter made on this device later replaces the hook.
    device.afterTurn = [this] {
        if (onTurn && !over())
            onTurn();
    };
}

Visit::~Visit() = default;

Clip Visit::movie() const
{
    return over() ? state->movie : state->running()->movie; // A story changes its movie.
}

Clip Visit::operator[](std::string_view path) const
{
    Clip part = movie();
    // Goes down one name per slash: for "ccontent/btn1" the loop steps into "ccontent" and leaves
    // "btn1" for the return. A path without a slash skips the loop.
    for (std::size_t slash = path.find('/'); slash != path.npos; slash = path.find('/')) {
        part = part[path.substr(0, slash)];
        path.remove_prefix(slash + 1);
    }
    return part[path];
}

Duration Visit::elapsed() const
{
    return device.stage.now() - state->startedAt;
}

bool Visit::over() const
{
    // The launch number is compared, not the item, so the same item opened again counts as another
    // launch.
    return !state->running() || state->running()->launch != state->launch;
}

bool Visit::finished() const
{
    return state->finished;
}

bool Visit::wentOn() const
{
    return state->running() && over();
}

std::vector<std::string> Visit::heard() const
{
    const auto& played = device.audio.played();
    std::vector<std::string> names;
    for (std::size_t i = state->firstSound; i < state->endOfSounds.value_or(played.size()); ++i)
        names.push_back(played[i].name);
    return names;
}

std::vector<std::string> Visit::takeHeard()
{
    const std::vector<std::string> all = heard();
    // The count taken so far is the place to go on from. If three sounds were heard at the last
    // call and five now, this returns the last two and stores five.
    return {all.begin() + std::exchange(state->soundsTaken, all.size()), all.end()};
}

int Visit::timesHeard(std::string_view pattern) const
{
    return std::ranges::count_if(heard(), [&](const std::string& name) { return matches(pattern, name); });
}

bool Visit::sounding(std::string_view pattern)
{
    return std::ranges::any_of(device.audio.playing(), [&](const std::string& name) { return matches(pattern, name); });
}

void Visit::pass(Duration time)
{
    state->reins.pass(time);
}

bool Visit::playUntil(const std::function<bool()>& condition, Duration limit)
{
    const Robot* robot = allRobots().find(state->listing.driver);
    if (!robot)
        throw std::runtime_error{"there is no robot for " + state->listing.driver};

    bool held = false;
    const Duration deadline = stage().now() + limit;
    // The condition is asked first and its answer kept, so a condition that comes true just as the
    // time runs out still returns true. The limit is counted on the stage's clock.
    state->reins.play(*robot, child, [&] { return (held = condition()) || over() || stage().now() >= deadline; });
    return held;
}

void Visit::leave()
{
    if (stage().pointerDown())
        stage().cancelPointer();
    if (state->host->scene() == Scene::Stories) // The back key does nothing there.
        child.tapAny(child.seen(stage().root(), stage().root().find("menuAndReply") ? "btnhome" : "homebtn"));
    else if (state->running())
        stage().backKey();
    device.run(500ms);

    if (state->movie.onDisplay())
        state->problems.push_back("the item's movie is still on the display");
    // The noted things are those of the catalog screen, so comparing them on another screen would
    // mean nothing.
    if (state->host->scene() != Scene::LoadButtons)
        return;
    for (const std::string& thing : lastingThings(device)) {
        if (!state->ofTheCatalog.contains(thing))
            state->problems.push_back("left behind: " + thing);
    }
}

std::vector<std::string> Visit::problems()
{
    // Taking the stage's problems removes them there, so they are gathered in the State. The
    // result is the whole list so far, not just the new ones.
    for (const Problem& problem : stage().takeProblems()) {
        const std::string line = describe(problem);
        if (std::ranges::find(state->problems, line) == state->problems.end())
            state->problems.push_back(line);
    }
    return state->problems;
}

} // namespace zunto
