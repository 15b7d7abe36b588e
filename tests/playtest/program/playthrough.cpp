/*
 * Lets a robot play an item in a visit and judges how it ended, noting on the way how long it took
 * and when the finger was down. Those notes are what saveShots needs: it plays the item again with
 * the same options and takes pictures at moments worked out from the first run. Both go through
 * playToTheEnd, so that the two runs keep the same times.
 */
#include "tests/playtest/program/playthrough.h"

#include "app/items/driver_lookup.h"
#include "tests/playtest/kit/inspection.h"
#include "tests/playtest/robots/all_robots.h"

#include <fmt/format.h>

#include <algorithm>

namespace zunto {
namespace {

/// A child looks at a new screen before it touches anything.
constexpr Duration firstLook = 1s;
/// How long a game may take to end by itself once its robot has nothing more to do.
constexpr Duration longestEnding = 60s;
constexpr Duration edgeCheckPeriod = 7s;

// Reports bare edges as one problem and returns whether there were none, which decides if the
// caller goes on checking.
bool coversTheScreen(Visit& visit, Playthrough& result)
{
    const std::vector<std::string> edges = bareEdges(visit.stage());
    if (!edges.empty())
        result.problems.push_back(fmt::format("after {:.0f} s the background leaves the screen bare at the {}",
                                              toSeconds(visit.elapsed()), fmt::join(edges, ", ")));
    return edges.empty();
}

void playToTheEnd(Visit& visit, const Robot& robot)
{
    visit.child.wait(firstLook);
    const Duration patience = 10min;
    visit.playUntil([] { return false; }, patience);
    // The robot can be done before the item is, so the closing scene gets time of its own. An
    // endless item has no such scene, and one that used up the ten minutes gets no more.
    if (!robot.endless && visit.elapsed() < patience)
        visit.child.waitUntil([] { return false; }, longestEnding);
}

/// Whole songs and stories end without the end event, and after a story no other item follows.
bool endedWell(Visit& visit, const Listing& listing)
{
    if (kindOf(listing.item) == ItemKind::Story)
        return true;
    const bool wholeSong = kindOf(listing.item) == ItemKind::Song && !listing.item.name.contains('_');
    // A whole song, such as "abc" but not "abc_1", is excused from the end event, but like the
    // others it must go on to the next thing within a second.
    return (wholeSong || visit.finished()) && visit.device.runUntil([&] { return visit.wentOn(); }, 1s);
}

void judge(Visit& visit, const Listing& listing, const Robot& robot, Playthrough& result)
{
    // The order of the cases matters: an endless item that still runs is as it should be and only
    // has to obey the back button, while the last case can count on an item that has ended and was
    // meant to.
    if (robot.endless && !visit.over()) {
        if (!visit.child.tap(visit.stage().root().find("actHome")) || !visit.over())
            result.problems.push_back("the back button does not leave the item");
    } else if (!visit.over()) {
        result.problems.push_back(fmt::format("the robot has not won after {:.0f} s", toSeconds(result.length)));
    } else if (robot.endless) {
        result.problems.push_back("the item ended, though its robot expects no end");
    } else if (!endedWell(visit, listing)) {
        result.problems.push_back("the item was left before it was finished");
    }
}

} // namespace

Playthrough playThrough(const Listing& listing, const VisitOptions& options, const std::function<void(Visit&)>& prelude)
{
    Playthrough result;
    const Robot* robot = allRobots().find(listing.driver);
    if (!robot) {
        result.problems.push_back("there is no robot for " + listing.driver);
        return result;
    }
    try {
        Visit visit{listing, options};
        Duration nextEdgeCheck = firstLook;
        visit.onTurn = [&] {
            result.length = visit.elapsed();
            // A clean check at 1 s sets the next for 8 s. After a bare edge the next check never
            // comes, so one playthrough reports this once at the most.
            if (result.length >= nextEdgeCheck)
                nextEdgeCheck = coversTheScreen(visit, result) ? result.length + edgeCheckPeriod : Duration::max();
            // Adds an entry for each turn with the finger down, so a long drag weighs more than a
            // tap when the middle is sought.
            if (visit.stage().pointerDown())
                result.touches.push_back(result.length);
        };
        // The inner block catches a lost robot, so that the visit is still left and its problems
        // collected. The outer one catches a visit that could not even begin.
        try {
            if (prelude)
                prelude(visit);
            playToTheEnd(visit, *robot);
            // Without this the tap on the back button in judge would count as a touch and lengthen
            // the playthrough.
            visit.onTurn = nullptr;
            judge(visit, listing, *robot, result);
        } catch (const std::exception& error) {
            result.problems.push_back(fmt::format("the robot is lost: {}", error.what()));
        }
        visit.leave();
        std::ranges::copy(visit.problems(), std::back_inserter(result.problems));
    } catch (const std::exception& error) {
        result.problems.push_back(error.what());
    }
    // With a problem the outcome stays Failed, its initial value.
    if (result.problems.empty())
        result.outcome = robot->endless ? Outcome::Left : Outcome::Finished;
    return result;
}

void saveShots(const Listing& listing, const VisitOptions& options, const Playthrough& before,
               const std::string& folder, int film)
{
    const Robot* robot = allRobots().find(listing.driver);
    if (!robot || before.length == Duration::zero())
        return;

    // The start is what the child first reaches for, the middle lies half way through all that it does, and the end
    // is the celebration at its height.
    const auto& touches = before.touches;
    // A first touch at 3 s puts the picture at 2.95 s, just before the finger comes down; one at
    // 12 s puts it at 8 s.
    const Duration start = touches.empty() ? firstLook : std::min<Duration>(touches.front() - 50ms, 8s);
    const Duration middle = touches.empty() ? before.length / 2 : touches[touches.size() / 2];
    const Duration end = robot->endless ? before.length : std::max(before.length - 1500ms, middle);
    // A multimap, since two pictures may fall on the same moment. In an item of 1 s without
    // touches the middle is at 0.5 s, and the start moves there from 1 s to stay in order.
    std::multimap<Duration, std::string> shots{{std::min(start, middle), "start"}, {middle, "middle"}, {end, "end"}};
    // Three extra pictures of a 40 s item fall at 10, 20 and 30 s.
    for (int k = 1; k <= film; ++k)
        shots.emplace(before.length * k / (film + 1), fmt::format("{:02}", k));

    const std::string stem =
        fmt::format("{}/{}-{}x{}", folder, listing.item.name, options.size.width, options.size.height);
    Visit visit{listing, options};
    visit.onTurn = [&] {
        // Saves whatever has come due since the last turn and drops it from the list, so no
        // picture is taken twice.
        for (; !shots.empty() && shots.begin()->first <= visit.elapsed(); shots.erase(shots.begin()))
            visit.device.savePng(fmt::format("{}-{}.png", stem, shots.begin()->second));
    };
    playToTheEnd(visit, *robot);
}

} // namespace zunto
