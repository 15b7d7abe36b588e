#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <functional>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles;

/// A game and the thing in it that the child drags first.
struct Grab {
    const char* item;
    std::function<Clip(const Visit&)> thing;
};

Clip firstCard(const Clip& holder)
{
    return holder.childrenContaining(cardGames::card).at(0);
}

const std::vector<Grab> grabs{
    {"DragDropAnimalPuzzle_1",
     [](const Visit& visit) { return visit.movie()[animals::background][animals::animal][animals::pieceOf(1)]; }},
    {"puzzlesThingsAroundYou",
     [](const Visit& visit) { return visit.movie()[things::overview].child(things::piece, 1); }},
    {"PirateVerbGame", [](const Visit& visit) { return visit.movie()[chests::scene].child(chests::card, 1); }},
    {"BuildingDemolitonGame",
     [](const Visit& visit) { return firstCard(visit.movie()[demolition::scene][demolition::palette]); }},
    {"ColumnLabelingAdjectiveGame",
     [](const Visit& visit) { return visit.movie()[columns::tray][contract::numbered("o", 1)]; }},
    {"SnowManNounGame",
     [](const Visit& visit) { return visit.movie()[nounTargets::scene].childrenContaining("o").at(0); }},
    {"SpaceAstronautNoun",
     [](const Visit& visit) { return visit.movie()[nounTargets::scene].childrenContaining("o").at(0); }},
};

/// However the game judges a drop, a release that falls outside the window ends the drag: the thing stops following
/// the finger, goes back, and the next press takes it up again from there.
TEST(PuzzleDrags, AThingLetGoOutsideTheWindowGoesBackAndCanBeTakenAgain)
{
    for (const Grab& grab : grabs) {
        SCOPED_TRACE(grab.item);
        Visit visit{grab.item};
        visit.child.wait(5s);
        const Clip thing = grab.thing(visit);
        ASSERT_TRUE(thing.onDisplay());
        const Point home = thing.position();
        const Point grip = thing.rootBounds().centre();
        const double below = visit.stage().size().height + 300;

        visit.device.press(grip);
        visit.device.move({grip.x + 40, grip.y + 60});
        ASSERT_NE(thing.position(), home) << "it was taken up";
        visit.device.release({grip.x + 40, below});
        visit.device.move({grip.x + 300, grip.y - 100});
        visit.child.wait(1500ms);
        EXPECT_NEAR(thing.position().x, home.x, 1) << "it no longer follows the finger";
        EXPECT_NEAR(thing.position().y, home.y, 1);

        visit.device.press(grip);
        visit.device.move({grip.x + 40, grip.y + 60});
        EXPECT_NE(thing.position(), home) << "it can be taken again";
        visit.device.release(grip);
        EXPECT_THAT(visit.problems(), IsEmpty());
    }
}

} // namespace
} // namespace zunto
