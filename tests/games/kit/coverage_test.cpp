#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "tests/playtest/kit/inspection.h"
#include "tests/playtest/kit/listing.h"

#include "runtime/scope.h"

#include <gmock/gmock.h>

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
