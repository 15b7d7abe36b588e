/*
 * Spoils a visit on purpose and checks that its list of problems names the damage.
 */
#include "runtime/files/files.h"
#include "runtime/files/packs.h"
#include "runtime/scope.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

// That every item plays without problems means something only if a visit notices them.

TEST(Visits, NoticeAMissingSoundAndAMissingChild)
{
    Visit visit{"DotToDotAnimals_4"};
    // The sound and the child go before play begins, so the driver meets both gaps itself.
    ASSERT_TRUE(visit.stage().files().remove(inPacks("DotToDotAnimals_Purchase/Music/fox_Voxa.mp3")));
    visit["ccontent/real"].remove();
    // The condition is never met, so play lasts until the visit gives up.
    visit.playUntil([] { return false; });
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), ElementsAre(HasSubstr("fox_Voxa"), HasSubstr("real")));
}

TEST(Visits, NoticeWhatOutlivesTheDriver)
{
    Visit visit{"DotToDotAnimals_4"};
    // Still open when the visit is left, together with its clip.
    Scope stray{visit.stage(), "stray"};
    stray.addToRoot(visit.stage().makeClip().setName("litter"));
    visit.leave();
    EXPECT_THAT(visit.problems(), UnorderedElementsAre(HasSubstr("stray"), HasSubstr("litter")));
}

} // namespace
} // namespace zunto
