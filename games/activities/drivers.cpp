/*
 * Pairs the key of each activity with the driver class that plays it. The constant tables hold
 * what differs between activities played by twin drivers: art pack, sounds, screen form and
 * timings. addActivityDrivers gives the registry a key and, for those drivers, the table to go
 * with it. The tables have static storage, so a reference to one stays valid while drivers come
 * and go.
 */
#include "games/drivers.h"

#include "games/activities/collect_activity.h"
#include "games/activities/collect_twin.h"
#include "games/activities/feeding.h"
#include "games/activities/jigsaw.h"
#include "games/activities/moving_objects.h"
#include "games/activities/odd_one_out.h"
#include "games/activities/progress.h"
#include "games/activities/rub.h"
#include "games/activities/story_twins.h"
#include "games/activities/tap_in_turn.h"
#include "games/activities/tap_to_play.h"
#include "games/kit/driver_registry.h"

namespace zunto {

namespace {

// Fields left out, such as music and wrong here, take the defaults of their declaration.
// Designated initialisers must keep the order in which the fields are declared, so a new field
// cannot simply be appended.
const CollectTwinRules owls{.twin = {.pack = "activityBird",
                                     .instruction = "Collect_them_all",
                                     .right = TwinSound::common("Sfx/SfxWindChime10"),
                                     .voice = TwinSound::common("zz_Games/owl_Voxa")}};
// Shares its driver class with the owls, so the differences in play come from this table: a hint,
// a pick-up sound, no sound labels, no burst and no celebration time. An empty praise is written
// out so that it does not depend on the default.
const CollectTwinRules balloons{.twin = {.pack = "collectBalloon",
                                         .music = TwinSound::ofPack("vehiclePuzzlesBG"),
                                         .right = TwinSound::common("Sfx/SfxWindChime4"),
                                         .wrong = TwinSound::common("emotions/UhohLady1"),
                                         .voice = TwinSound::ofPack("hot air balloon_Voxa"),
                                         .praise = {},
                                         .confetti = TwinConfetti::Content,
                                         .cornerBack = true},
                                .pickUp = TwinSound::common("Sfx/Sfx pick"),
                                .hint = activities::collect_twin::hint,
                                .soundLabels = false,
                                .burst = false,
                                .celebration = 0ms};

// Pack, instruction and music come from the constants of the activity itself, next to the key it
// is registered under, so changing one there reaches this table too.
const TwinRules turtle{.pack = activities::odd::water::pack,
                       .instruction = activities::odd::water::instruction,
                       .music = TwinSound::ofPack(activities::odd::water::music),
                       .right = TwinSound::common("Sfx/SfxWindChime4"),
                       .voice = TwinSound::common("zz_Games/turtle_Voxa"),
                       .praise = {}};

// DragDropAct plays the right sound at each snap and the voice once the picture is finished. A
// miss plays the wrong sound, which is left at its default here.
const TwinRules eagle{.pack = "activityBird",
                      .instruction = "complete the puzzle_Voxa",
                      .right = TwinSound::common("Sfx/SfxWindChime10"),
                      .voice = TwinSound::common("zz_Games/eagle_Voxa"),
                      .form = ScreenForm::Plain,
                      .labelsWithoutExtension = true};

// The right sound is the chewing. FeedAnimAct plays it as a food is eaten when the animal makes
// requests or its timeline has no labels; otherwise it waits for a cue on the timeline.
const TwinRules otter{.pack = "activityWateranimals",
                      .instruction = "Feeding_Time",
                      .music = TwinSound::common("instruments/Banjo1"),
                      .right = TwinSound::common("eating/Chew13"),
                      .voice = TwinSound::common("zz_Games/otter_Voxa"),
                      .form = ScreenForm::Plain};
// FeedingGameAnimals looks up the content clip by the name given here and scales it itself. No
// voice is set because the driver picks one by the animal's number.
const TwinRules animals{.pack = "FeedingGameAnimals",
                        .instruction = "feeding time_Voxa",
                        .music = TwinSound::ofPack("PopTheAnimalsBG"),
                        .right = TwinSound::common("eating/Chew2"),
                        .wrong = TwinSound::common("emotions/UhohLady1"),
                        .praise = {},
                        .form = ScreenForm::Plain,
                        .content = activities::feed::scene,
                        .contentHeight = 0,
                        .confetti = TwinConfetti::Content};
namespace story = activities::story;

// Each set is a pair of sounds. The first pair repeats one sound and the second has two different
// ones; the birds' story has it the other way round.
const StoryTwinRules waterStory{
    .twin = {.pack = story::waterPack, .instruction = story::instruction, .form = ScreenForm::Plain},
    .sets = {{{TwinSound::common("birds/Chicken2"), TwinSound::common("birds/Chicken2")},
              {TwinSound::common("whistle/Whistle17"), TwinSound::common("zz_Games/dolphin_Voxa")}}},
    .endDelay = 2200ms};

// Played by the same class as the water story, but with a shorter end delay, 1500 ms against 2200
// ms.
const StoryTwinRules birdsStory{
    .twin = {.pack = story::birdsPack, .instruction = story::instruction, .form = ScreenForm::Plain},
    .sets = {{{TwinSound::common("Sfx/Sfx pick"), TwinSound::common("zz_Games/chicken_Voxa")},
              {TwinSound::common("whistle/Whistle17"), TwinSound::common("whistle/Whistle17")}}},
    .endDelay = 1500ms};

} // namespace

// The arguments after the key are meant for the driver's constructor, so a table must have the
// type which that class takes. Keys and tables of the same type can be mixed up without a compile
// error, so check them by eye.
void addActivityDrivers(DriverRegistry& registry)
{
    registry.add<CollectObjects>(activities::collect::sorting);
    registry.add<CollectMovingObjects>(activities::collect::throwing);
    registry.add<OddOneOut>(activities::odd::key);
    registry.add<OddOut>(activities::odd::water::key, turtle);
    registry.add<CollectAllObjectsInOne>(activities::all_in_one::key);
    registry.add<OneToOne>(activities::one_to_one::key);
    // One class serves two keys here, and only the table tells the activities apart. Swapping owls
    // and balloons would still compile.
    registry.add<CollectTwin>(activities::collect_twin::owls, owls);
    registry.add<CollectTwin>(activities::collect_twin::balloons, balloons);
    registry.add<DragDrop>(activities::jigsaw::key);
    registry.add<DragDropAct>(activities::jigsaw::eagle, eagle);
    registry.add<FeedAnim>(activities::feed::key);
    registry.add<FeedAnimAct>(activities::feed::otter, otter);
    registry.add<FeedingGameAnimals>(activities::feed::animals, animals);
    registry.add<BrushThrough>(activities::rub::brushing);
    registry.add<DragToPlay>(activities::rub::stepping);
    registry.add<CleanPig>(activities::rub::pig::key);
    registry.add<WhackAMole>(activities::whack::key);
    registry.add<SequenceTap>(activities::sequence::key);
    registry.add<TapToProgress>(activities::progress::key);
    registry.add<TapToProgressAnimals>(story::animals::key);
    // TapOnStory is likewise registered twice, once for each story's key and table.
    registry.add<TapOnStory>(story::waterKey, waterStory);
    registry.add<TapOnStory>(story::birdsKey, birdsStory);
    registry.add<TapMovingObjects>(activities::moving::key);
    registry.add<TapMovingObjectsAct>(activities::moving::birds::key);
    registry.add<TapToPlay>(activities::play::key);
}

} // namespace zunto
