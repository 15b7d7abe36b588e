#include "games/drivers.h"

#include "games/balloons/fish_bubbles.h"
#include "games/balloons/fun_with_shape_balloons.h"
#include "games/balloons/pop_and_run_animals.h"
#include "games/balloons/pop_balloons_reveal_letter.h"
#include "games/balloons/pop_the_animals.h"
#include "games/balloons/pop_the_correct_letter.h"
#include "games/balloons/pop_the_shapes_balloons.h"
#include "games/balloons/pop_the_sight_words.h"
#include "games/balloons/spelling_balloon.h"
#include "games/balloons/surprise_eggs.h"
#include "games/balloons/surprise_vehicles.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addBalloonDrivers(DriverRegistry& registry)
{
    registry.add<PopTheShapesBalloons>(balloons::shapes::key);
    registry.add<PopTheSightWords>(balloons::sightWords::key);
    registry.add<PopTheAnimals>(balloons::animals::key);
    registry.add<PopTheCorrectLetter>(balloons::correctLetter::key);
    registry.add<FishBubbles>(balloons::fishBubbles::key);
    registry.add<SurpriseEggs>(balloons::eggs::letters::key, Surprise::Letter);
    registry.add<SurpriseEggs>(balloons::eggs::animals::key, Surprise::Animal);
    registry.add<SurpriseVehicles>(balloons::vehicles::key);
    registry.add<PopBalloonsRevealLetter>(balloons::revealLetter::key);
    registry.add<FunWithShapeBalloons>(balloons::funShapes::key);
    registry.add<PopAndRunAnimals>(balloons::popAndRun::key);
    registry.add<spellingballoon>(balloons::spellingBalloon::key);
}

} // namespace zunto
