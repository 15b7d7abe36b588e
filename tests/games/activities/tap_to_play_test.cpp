/*
 * Taps pictures and decoys at the centre of their bounds and judges the scene by the sounds heard,
 * the frames shown and the stage's clock. takeHeard hands over the sounds so far and empties the
 * list, so a check after it sees what came since. The taps come with no time run between them
 * unless a test runs the device, which is how one tap lands while an earlier picture still plays.
 */
#include "games/activities/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace play = activities::play;

void tapOn(Visit& visit, const Clip& thing)
{
    visit.device.tap(thing.rootBounds().centre());
}

TEST(TapToPlay, APictureSaysItsWordAndItsLetterAndADecoyOnlyItsLetter)
{
    Visit visit{"ant_play"};
    const Clip content = visit[activities::content];
    const Clip apple = content[play::pictureNamed("apple", 2)];
    visit.takeHeard();
    tapOn(visit, content[play::decoyNamed('b')]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("b"));
    EXPECT_FALSE(content[play::hint].visible());
    tapOn(visit, apple);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("apple"));
    // Reaching the last frame is not enough: the clip must also have stopped there. By then the
    // letter has followed the word that the tap itself spoke.
    ASSERT_TRUE(visit.device.runUntil([&] { return apple.frame() == apple.frameCount() - 1 && !apple.playing(); }, 3s));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("a"));
    visit.device.run(1s);
    EXPECT_EQ(apple.frame(), apple.frameCount() - 1);
    tapOn(visit, apple);
    EXPECT_THAT(visit.takeHeard(), Not(Contains("apple")));
}

TEST(TapToPlay, TheLastRightTapEndsTappingSoTheWordFollowsAndNoMusicAfterAQuickFinish)
{
    Visit visit{"ant_play"};
    const Clip content = visit[activities::content];
    for (const auto& [word, k] : {std::pair{"ant", 1}, {"apple", 2}, {"alligator", 3}})
        tapOn(visit, content[play::pictureNamed(word, k)]);
    tapOn(visit, content[play::decoyNamed('c')]);
    EXPECT_EQ(visit.timesHeard("c"), 0) << "tapping is over";
    // The tap on the ant has already said its word once, so the count must pass one for the
    // closing word.
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard("ant") > 1; }, 5s));
    const Duration spoken = visit.stage().now();
    EXPECT_FALSE(visit.stage().root()["actHome"].visible());
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
    // Both moments are read from the stage's clock, so the pause can be compared exactly.
    EXPECT_EQ(visit.stage().now() - spoken, 2500ms);
    EXPECT_EQ(visit.timesHeard("Rhyme * BG"), 0);
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(TapToPlay, WithAProducerATapWaitsTillThePictureBeforeHasPlayedAndGone)
{
    Visit visit{"octopus_play"};
    const Clip content = visit[activities::content];
    const Clip octopus = content[play::pictureNamed("octopus", 1)];
    const Clip chest = content[play::producer];
    visit.takeHeard();
    tapOn(visit, octopus);
    // The chest is hidden while the octopus plays, and the two taps made meanwhile leave no sound.
    // The same oyster tap works below, once the octopus has gone and the chest is back.
    EXPECT_FALSE(chest.visible());
    tapOn(visit, content[play::decoyNamed('c')]);
    tapOn(visit, content[play::pictureNamed("oyster", 2)]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("octopus"));
    ASSERT_TRUE(visit.device.runUntil([&] { return !octopus.visible(); }, 3s));
    EXPECT_TRUE(chest.visible());
    visit.takeHeard();
    tapOn(visit, content[play::pictureNamed("oyster", 2)]);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("oyster"));
}

} // namespace
} // namespace zunto
