#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "tests/playtest/kit/inspection.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/robots/all_robots.h"

#include "runtime/scope.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iostream>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The playtest goes by the catalogs, so a driver that they do not list would never be played.
TEST(Playtest, EveryRegisteredDriverHasAnItem)
{
    DriverRegistry registry;
    addAllDrivers(registry);
    std::vector<std::string> unused = registry.names();
    for (const Listing& listing : allListings())
        std::erase(unused, listing.driver);
    EXPECT_THAT(unused, IsEmpty());
}

std::vector<std::string> without(std::vector<std::string> names, const std::vector<std::string>& taken)
{
    std::erase_if(names, [&taken](const std::string& name) { return std::ranges::binary_search(taken, name); });
    return names;
}

/// Prints the drivers that the host's table names and that are still to be written.
TEST(Drivers, ListTheNamesOfTheHostsTableThatHaveNoDriverYet)
{
    DriverRegistry registry;
    addAllDrivers(registry);
    const std::vector<std::string> listed = tableDriverNames();
    const std::vector<std::string> toWrite = without(listed, registry.names());
    std::cout << toWrite.size() << " of the " << listed.size()
              << " drivers that the host can ask for are to be written:\n";
    for (const std::string& name : toWrite)
        std::cout << "  " << name << "\n";
}

/// A driver without a robot is never played, and a robot without a driver plays nothing.
TEST(Drivers, EachHasARobotAndEachRobotADriver)
{
    DriverRegistry registry;
    addAllDrivers(registry);
    EXPECT_THAT(without(registry.names(), allRobots().names()), IsEmpty());
    EXPECT_THAT(without(allRobots().names(), registry.names()), ElementsAre("GeneralDocClass", "story"));
}

TEST(Robots, RefuseASecondRobotForADriver)
{
    Robots robots;
    robots.add("PopTheAnimals", [](Child&) {});
    robots.add(DriverKind::Activity, "PopTheAnimals", [](Child&) {});
    EXPECT_THAT(robots.names(), ElementsAre("AnimalsGamesASFiles.PopTheAnimals", "PhonicsASFiles.PopTheAnimals"));
    EXPECT_THROW(robots.add("PopTheAnimals", [](Child&) {}), std::logic_error);
}

TEST(Playtest, NoticesAStripThatTheBackgroundLeavesBare)
{
    HeadlessDevice device{{.size = {400, 300}}};
    Scope scope{device.stage, "test"};
    const Clip background = scope.addToRoot(device.stage.makeClip().drawRect({0, 0, 400, 300}, Colour::rgb(0xFFFFFF)));
    EXPECT_THAT(bareEdges(device.stage), IsEmpty());
    background.moveTo({-1, 2});
    EXPECT_THAT(bareEdges(device.stage), ElementsAre("top", "right"));
}

} // namespace
} // namespace zunto
