/*
 * Plays the tapped stories of the animal and bird items to their end and compares the sounds and
 * waits that set them apart. Tables pair an item with its expected sounds, and the same steps run
 * for every row, with the item's name added to most failure messages. A last test bypasses the
 * usual start and creates drivers from a registry to give them numbers that have no story. There,
 * silence and an empty list of problems are the expected result.
 */
#include "games/activities/contract.h"
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/kit/driver_table.h"
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace story = activities::story;

/// Taps the story on until it is over.
void tellAll(Visit& visit, const Clip& picture)
{
    // Runs a frame at a time and taps only when the picture rests, so no tap is spent while it
    // plays. The picture must be one that taps can bring to its last frame, as nothing else ends
    // the loop.
    while (!picture.atLastFrame()) {
        if (!picture.playing())
            visit.device.tap(picture.rootBounds().centre());
        visit.device.runFrames(1);
    }
}

TEST(StoryTwins, EachSetHasItsTapAndLastSoundsAndThePraiseWaitsItsTime)
{
    struct Case {
        const char* item;
        const char* tap;
        const char* last;
        Duration wait;
    };
    // In the first and last rows the tap's own sound is also the last one heard; the middle two
    // end on a spoken name.
    for (const auto& [item, tap, last, wait] : {Case{"TapOnAnimal_1", "Chicken2", "Chicken2", 2200ms},
                                                Case{"TapOnAnimal_2", "Whistle17", "dolphin_Voxa", 2200ms},
                                                Case{"TapOnBirds_1", "Sfx pick", "chicken_Voxa", 1500ms},
                                                Case{"TapOnBirds_2", "Whistle17", "Whistle17", 1500ms}}) {
        Visit visit{item};
        EXPECT_THAT(visit.takeHeard(), IsSupersetOf({"tapping time_Voxa", "Rhyme 4 BG"})) << item;
        const Clip picture = visit["mainAct/obj1"];
        visit.device.tap(picture.rootBounds().centre());
        EXPECT_THAT(visit.takeHeard(), ElementsAre(tap)) << item;
        tellAll(visit, picture);
        visit.device.runFrames(1);
        // Read one frame after the picture's end, so the measured wait may be slightly off. That
        // is why it is compared with a tolerance of 0.05 s, both durations being turned into
        // seconds as doubles first.
        const Duration done = visit.stage().now();
        EXPECT_EQ(visit.takeHeard().back(), last) << item;
        ASSERT_TRUE(visit.device.runUntil([&] { return visit["confity"].visible(); }, 5s)) << item;
        EXPECT_NEAR(std::chrono::duration<double>(visit.stage().now() - done).count(),
                    std::chrono::duration<double>(wait).count(), 0.05)
            << item;
        // By the time the confetti shows, the music has stopped and the praise is sounding, with
        // the back button available.
        EXPECT_FALSE(visit.sounding("Rhyme 4 BG")) << item;
        EXPECT_TRUE(visit.sounding("*_Voxa")) << item << ": the praise";
        EXPECT_TRUE(visit.stage().root()["actHome"].visible()) << item;
        ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }, 20s)) << item;
        EXPECT_THAT(visit.problems(), IsEmpty()) << item;
    }
}

TEST(StoryTwins, TheAnimalsSayTheirNamesAndTheConfettiComesAtOnceOverTheMusic)
{
    for (const auto& [item, name] :
         {std::pair{"TapToProgressAnimals_1", "bear_Voxa"}, {"TapToProgressAnimals_2", "frog_Voxa"}}) {
        Visit visit{item};
        const Clip hand = visit["mainAct/hand1"];
        EXPECT_TRUE(hand.visible());
        const Clip picture = visit["mainAct/obj1"];
        // The first tap removes the pointing hand; the rest of the story is then told by tellAll.
        visit.device.tap(picture.rootBounds().centre());
        EXPECT_FALSE(hand.visible());
        tellAll(visit, picture);
        visit.device.runFrames(1);
        EXPECT_THAT(visit.heard(), Contains(name)) << item;
        // Two frames are all that is allowed here, so the dark screen and the confetti come with
        // no wait like the 1500 or 2200 ms of the other sets, and the music goes on beneath them.
        visit.device.runFrames(2);
        EXPECT_TRUE(visit["mainAct/blackScreen"].visible()) << item;
        EXPECT_TRUE(visit["mainAct/confity"].visible()) << item;
        EXPECT_TRUE(visit.sounding("PopTheAnimalsBG")) << item;
    }
}

TEST(StoryTwins, ANumberWithoutAStoryStartsNothing)
{
    // The test fills its own registry, so that it can make a driver by key and choose the number
    // it is given.
    DriverRegistry registry;
    addActivityDrivers(registry);
    for (const auto& [item, key] : {std::pair{"TapOnBirds_1", story::birdsKey},
                                    {"TapOnAnimal_2", story::waterKey},
                                    {"TapToProgressAnimals_1", story::animals::key}}) {
        Visit visit{item};
        Stage& stage = visit.stage();
        // The item names carry the numbers 1 and 2; 0 and 3 lie just below and just above them.
        for (const int number : {0, 3}) {
            // The driver gets a new clip made from a copy of the visit's movie, so it does not
            // work on the clip that the visit itself is playing.
            const Clip movie = stage.instantiate(std::make_shared<Movie>(stage.movieOf(visit.movie())));
            stage.root().add(movie);
            const auto driver = registry.makeGame(qualifiedDriverName(DriverKind::Game, key), stage);
            // Emptied before setHome, so that a sound made by the start itself would be caught as
            // well as one made by the tap.
            visit.takeHeard();
            driver->setHome(movie, number);
            visit.device.tap(movie["mainAct"]["obj1"].rootBounds().centre());
            visit.device.run(1s);
            EXPECT_THAT(visit.takeHeard(), IsEmpty()) << item << number;
            EXPECT_THAT(stage.takeProblems(), IsEmpty()) << item << number;
            // The driver clears up while its movie is still on the stage. Only then is the movie
            // removed, so the next number starts without leftovers.
            driver->removeAllStuff();
            movie.remove();
        }
    }
}

} // namespace
} // namespace zunto
