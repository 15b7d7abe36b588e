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
#include "games/kit/words/praise.h"

namespace zunto {
namespace {

const HuntRules correctLetter{
    .pack = balloons::correctLetter::key,
    .music = balloons::correctLetter::music,
    .ask = balloons::correctLetter::instruction,
    .askEnd = balloons::correctLetter::instructionEnd,
    .zed = true,
    .gesture = Gesture::Press,
    .find = "other sounds/BalloonBurst2",
    .praise = praiseVoices5,
    .confetti = {.ground = ending::Dimmed{{.sized = true, .raised = true}},
                 .confetti = {.sized = true, .raised = true}},
    .backInCorner = true,
    .burst = balloons::correctLetter::burst,
    .burstHeight = 0.1,
    .frame = balloons::correctLetter::playFrame,
    .backdrop = balloons::background,
    .backSound = "Sfx/Sfx pick",
    .question = "Pop all the {}'s",
    .questionField = balloons::correctLetter::question,
    .wrongMark = balloons::correctLetter::wrongMark,
    .deal = {.rights = 4},
};

const HuntRules fishBubbles{
    .pack = balloons::fishBubbles::key,
    .music = balloons::fishBubbles::music,
    .ask = balloons::fishBubbles::instruction,
    .askEnd = balloons::fishBubbles::instructionEnd,
    .find = "other sounds/BubblePop1",
    .confetti = {.ground = ending::Dimmed{{.raised = true}}, .confetti = {.raised = true}},
    .frame = 1,
    .backdrop = balloons::fishBubbles::scene,
    .confettiInScene = true,
    .question = "Pop The {} Bubbles",
    .questionField = balloons::fishBubbles::question,
    .flash = Tint{Colour{0xFF, 0, 0}, 0.6},
    .watcher = {.name = balloons::fishBubbles::fish,
                .intro = balloons::fishBubbles::intro,
                .pleased = {.label = balloons::fishBubbles::pleased,
                            .sound = "other sounds/BubblesBoiling2",
                            .covers = true},
                .sulking = {.label = balloons::fishBubbles::sulking,
                            .cue = balloons::fishBubbles::grumble,
                            .cueSound = "other sounds/BubblesBoiling3",
                            .again = false}},
    .cover = balloons::fishBubbles::cover,
    .deal = {.distinct = std::pair{2, 6}, .first = 1, .last = 23, .halfEnds = true},
};

} // namespace

void addBalloonDrivers(DriverRegistry& registry)
{
    registry.add<PopTheShapesBalloons>(balloons::shapes::key);
    registry.add<PopTheSightWords>(balloons::sightWords::key);
    registry.add<PopTheAnimals>(balloons::animals::key);
    registry.add<PopTheCorrectLetter>(balloons::correctLetter::key, correctLetter);
    registry.add<FishBubbles>(balloons::fishBubbles::key, fishBubbles);
    registry.add<SurpriseEggs>(balloons::eggs::letters::key, Surprise::Letter);
    registry.add<SurpriseEggs>(balloons::eggs::animals::key, Surprise::Animal);
    registry.add<SurpriseVehicles>(balloons::vehicles::key);
    registry.add<PopBalloonsRevealLetter>(balloons::revealLetter::key);
    registry.add<FunWithShapeBalloons>(balloons::funShapes::key);
    registry.add<PopAndRunAnimals>(balloons::popAndRun::key);
    registry.add<spellingballoon>(balloons::spellingBalloon::key);
}

} // namespace zunto
