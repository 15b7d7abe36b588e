/*
 * Checks the falling letters: the order and lanes of the drops, the sound and tint of a splat, and
 * the freeze and celebration after the fifth. A last pair of checks starts both letter games by
 * hand with numbers outside the alphabet. Time is moved in whole seconds where drops are counted
 * and frame by frame where two splashes must be told apart.
 */
#include "games/splat/pop_the_abc.h"
#include "games/splat/splat_the_alphabets.h"
#include "tests/games/splat/in_play.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zunto {
namespace {

using namespace testing;

/// The one that was dropped last lies highest.
Clip newest(const Visit& visit)
{
    std::vector<Clip> items = inPlay(visit);
    // Letters fall, so the smallest y belongs to the latest drop. At least one must be shown,
    // since the result of the search is dereferenced at once.
    return *std::ranges::min_element(items, {}, [](const Clip& item) { return item.y(); });
}

TEST(SplatTheAlphabets, DropsTheCopiesInTurnEverySecondInAnotherLaneAndEachSplatSaysAndTintsTheLetter)
{
    Visit visit{"SplatTheAlphabets_2"};
    const double lane = visit.stage().root().width() / 5;
    std::vector<std::string> order;
    std::vector<int> lanes;
    // The first letter is there at once, so each pass reads before it waits. Twelve passes go past
    // the ten copies and show that the first two come round again.
    for (int drop = 0; drop < 12; ++drop) {
        const Clip dropped = newest(visit);
        order.push_back(dropped.name());
        // Lanes lie at multiples of a fifth of the width, and rounding takes up small differences:
        // an x of 2.1 lanes counts as lane 2.
        lanes.push_back(int(std::lround(dropped.x() / lane)));
        visit.child.wait(1000ms);
    }
    EXPECT_THAT(order, ElementsAre("Bjelly1", "Bjelly2", "Bjelly3", "Bjelly4", "Bjelly5", "Bjelly6", "Bjelly7",
                                   "Bjelly8", "Bjelly9", "Bjelly10", "Bjelly1", "Bjelly2"));
    EXPECT_THAT(lanes, Each(AllOf(Ge(1), Le(4))));
    EXPECT_EQ(std::ranges::adjacent_find(lanes), lanes.end()) << "no lane twice running";

    visit.takeHeard();
    std::vector<Clip> low = inPlay(visit);
    // Leaves out letters in the top third, so that the tap meets one well inside the screen.
    std::erase_if(low, [&](const Clip& item) { return item.y() < visit.stage().root().height() / 3; });
    ASSERT_TRUE(visit.child.tapAny(low));
    EXPECT_THAT(visit.takeHeard(), ElementsAre("B_Voxa", "Splat1"));
    EXPECT_EQ(visit["anima1"].colour(), Colour::rgb(0xFF1600));
}

TEST(SplatTheAlphabets, TheFifthSplatFreezesTheLettersAndTheFirstSplashToEndAfterItCelebratesOnce)
{
    Visit visit{"SplatTheAlphabets_7"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("Splat1") == 3; }));
    visit.child.release();
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.child.seen("Gjelly*").size() >= 3; }));
    ASSERT_TRUE(visit.child.press(visit.child.seen("Gjelly*").front()));
    visit.child.release();
    // Gives the fourth splash a head start of 200 ms, so that it ends while the fifth still plays.
    visit.child.wait(200ms);
    ASSERT_TRUE(visit.child.press(visit.child.seen("Gjelly*").front()));
    visit.child.release();
    ASSERT_EQ(visit.timesHeard("Splat1"), 5);
    EXPECT_FALSE(visit["anima4"].atLastFrame()) << "the fourth splash still plays";

    const std::vector<Clip> frozen = visit.child.seen("Gjelly*");
    ASSERT_THAT(frozen, Not(IsEmpty()));
    const Point place = frozen.front().position();
    // Single frames stop the clock at the very end of the fourth splash. A longer wait could run
    // past the end of the fifth too, and then nothing would show which of them brought the
    // confetti.
    for (int frames = 0; frames < 24 && !visit["anima4"].atLastFrame(); ++frames)
        visit.device.runFrames(1);
    ASSERT_TRUE(visit["anima4"].atLastFrame());
    EXPECT_TRUE(visit["confity"].visible()) << "the fourth splash's end brings the confetti";
    EXPECT_FALSE(visit["anima5"].atLastFrame());

    visit.child.tap(frozen.front());
    EXPECT_EQ(visit.timesHeard("Splat1"), 5) << "a tap after the fifth does nothing";
    EXPECT_EQ(frozen.front().position(), place);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);

    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1) << "the fifth splash's end starts nothing again";
    EXPECT_FALSE(visit["confity"].visible());
}

template <class Game>
void expectNothingFallsFor(std::string_view item, std::string_view music, std::string_view instruction)
{
    // The numbers follow the alphabet, as 2 gives B and 7 gives G, so 0 lies just before A and 27
    // just after Z.
    for (const int number : {0, 27}) {
        Visit visit{item};
        visit.leave();
        // The visit's own game has left, but its letters may still be shown. They are hidden so
        // that whatever appears later can come only from the game made here.
        for (const Clip& shown : inPlay(visit))
            shown.hide();
        Game game{visit.stage()};
        game.setHome(visit.movie(), number);
        visit.device.run(6s);
        EXPECT_THAT(inPlay(visit), IsEmpty()) << item << " " << number;
        EXPECT_THAT(visit.device.audio.takeNames(),
                    AllOf(Contains(music), Contains(instruction), Not(Contains("Z_Voxa"))))
            << item << " " << number;
    }
}

TEST(LetterGames, ANumberThatNamesNoLetterPlaysTheMusicAndTheInstructionAndNothingComes)
{
    expectNothingFallsFor<SplatTheAlphabets>("SplatTheAlphabets_1", "SplatTheAlphabetsBG", "Splat the letter_Voxa");
    expectNothingFallsFor<PopTheABC>("PopTheABC_1", "SplatTheAlphabetsBG", "pop the balloons_Voxa");
}

} // namespace
} // namespace zunto
