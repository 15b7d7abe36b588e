/*
 * Checks the feeding games in two ways: by playing whole items through a visit, and by running a
 * game directly on small movies built here. The built movies reach cases that are awkward to time
 * with real content, such as two timers pending together or an animal number with no frame. Times
 * are measured from the start of the last sound or from the stage clock. After leaving, the tests
 * run the device past each pending delay to show that nothing more happens.
 */
#include "content/movie/movie_builder.h"
#include "games/activities/feeding.h"
#include "platform/headless/headless_device.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FeedTwin, TheOtterChewsToItsCuesRefusesWithASoundAndPutsAMissBackInItsPlace)
{
    Visit visit{"FeedAnimAct_3"};
    const Clip otter = visit["mainAct/_target"];
    const Clip shoe = visit["mainAct/shoe_objwrong4"];
    visit.takeHeard();
    visit.child.dragOnto(shoe, otter);
    EXPECT_TRUE(shoe.visible());
    // A refused food stays on top of its siblings, as the highest index shows. The crab below is
    // dropped away from the otter instead, and goes back to its old depth.
    EXPECT_EQ(shoe.index(), shoe.parent().childCount() - 1);

    const Clip crab = visit["mainAct/crab_obj3"];
    const int depth = crab.index();
    visit.child.dragTo(crab, {500, 80});
    EXPECT_EQ(crab.index(), depth);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong", "Wrong"));

    // Without a pause the crab can be dropped while the otter is still chewing the fish.
    visit.child.pause = 0ms;
    visit.child.dragOnto(visit["mainAct/fish_obj1"], otter);
    EXPECT_THAT(visit.takeHeard(), IsEmpty()) << "a labelled otter brings its own chewing";
    // Read again, because feeding the fish may have changed the order since depth was taken.
    const int below = crab.index();
    visit.child.dragOnto(crab, otter);
    EXPECT_TRUE(crab.visible());
    EXPECT_EQ(crab.index(), below);
    ASSERT_TRUE(visit.device.runUntil([&] { return otter.frame() == 1; }));
    // One meal brings all four: the cues in the otter's frames start the chewing, not the drop.
    EXPECT_EQ(visit.timesHeard("Chew13"), 4);
}

TEST(FeedTwin, TheOtterSpeaksAfterItsLastMealAndTheConfettiFollowsHalfASecondLater)
{
    Visit visit{"FeedAnimAct_3"};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == 1; }));
    const Duration spoken = visit.device.audio.played().back().startedAt;
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["confity"].visible(); }));
    // The delay counts from the start of the otter's voice, so the confetti may appear while it
    // still speaks.
    EXPECT_EQ(visit.stage().now() - spoken, 500ms);
    EXPECT_EQ(visit.timesHeard("*_Voxa"), 1) << "no praise in this mode";
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
}

TEST(FeedTwin, TheOtterSpeaksAfterEachMealOfItsOwnAndIsPraisedAfterTheLastWithoutConfetti)
{
    Visit visit{"FeedAnimAct_4"};
    const Clip otter = visit["mainAct/_target"];
    visit.child.pause = 0ms;
    for (int meal = 1; meal <= 3; ++meal) {
        ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == meal; })) << meal;
        // The voice comes when the otter rests at the end of the meal, not at the drop.
        EXPECT_EQ(otter.label(), "stop");
    }
    // Three come from the meals, and two more are heard before the game ends. The list closes with
    // a voice of praise followed by the otter.
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == 5; }));
    const std::vector<std::string> heard = visit.takeHeard();
    ASSERT_GE(heard.size(), 2);
    EXPECT_EQ(heard.back(), "otter_Voxa");
    EXPECT_THAT(heard[heard.size() - 2], testing::EndsWith("_Voxa"));
    EXPECT_TRUE(visit["mainAct/_targetDone"].visible());
    const Duration praised = visit.device.audio.played().back().startedAt;
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
    // Without confetti the game ends by a plain delay of 2000 ms after the last voice.
    EXPECT_EQ(visit.stage().now() - praised, 2000ms);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
}

TEST(FeedTwin, LeftBeforeTheConfettiNothingFollows)
{
    Visit visit{"FeedAnimAct_3"};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == 1; }));
    // 200 of the 500 ms have gone, so the confetti is still pending when the visit is left.
    visit.device.run(200ms);
    visit.leave();
    visit.device.run(3s);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

/// An otter that swallows in one frame, so that its last meal reaches the last frame on the first pass after the
/// drop: the confetti is then due in 500 ms and the end of a meal of its own in 2000 ms, both at once.
class QuickOtter : public testing::Test {
protected:
    // Builds the smallest movie that the game can play: the otter, its finished look, one fish,
    // and confetti beside mainAct. The host listens for the end of the game before the game gets
    // the movie, so no end is missed.
    QuickOtter()
    {
        using namespace content;
        ClipBuilder otter;
        // Two frames without labels: the first is the rest and the second the whole meal.
        otter.state("", Drawing{}.fill(circle({}, 60), Colour::rgb(0x806040)));
        otter.state("", Drawing{}.fill(circle({}, 70), Colour::rgb(0x806040)));
        ClipBuilder mainAct;
        mainAct.place(Drawing{}.fill(rectangle({-400, -300, 800, 600}), Colour::rgb(0x80c0e0)));
        mainAct.place("_target", otter);
        mainAct.place("_targetDone", Drawing{}.fill(circle({}, 60), Colour::rgb(0x608040)));
        mainAct.place("fish_obj1", Drawing{}.fill(circle({}, 20), Colour::rgb(0x4060a0))).at(-250, 0);
        ClipBuilder victory;
        victory.frame({0, 0, 100, 100});
        victory.lasts(240); // Longer than the end of a meal of its own.
        ClipBuilder confity;
        // Each of the six frames holds the same long victory, so whichever is shown plays for
        // longer than the other timer.
        for (int layout = 1; layout <= 6; ++layout)
            confity.state("", victory, "victory");
        MovieBuilder builder;
        builder.place("mainAct", mainAct).at(512, 384);
        builder.place("confity", confity).hidden();
        movie = std::make_shared<Movie>(builder.movie());
        device.audio.standInLength = 1s;
        host.on(events::goBackToMainSongPage, [this] { ++ends; });
        game.setHome(host.addToRoot(device.stage.instantiate(movie)), 1);
        device.runFrames(1);
    }

    // Finds a clip inside mainAct, in the movie that the constructor put on the root. The confetti
    // lies beside mainAct, so the tests reach it by childAt(0) instead.
    Clip operator[](std::string_view name) const { return device.stage.root().childAt(0)["mainAct"][name]; }

    /// Feeds the only fish, and returns once both timers are pending.
    void feed()
    {
        device.drag((*this)["fish_obj1"].rootBounds().centre(), (*this)["_target"].rootBounds().centre());
        // A failed ASSERT returns from feed() alone; the test that called it goes on, already
        // marked as failed.
        ASSERT_TRUE(device.runUntil([&] { return (*this)["_targetDone"].visible(); }));
        // With the finished look showing and no confetti yet, the 500 ms have started but not run
        // out.
        ASSERT_FALSE(device.stage.root().childAt(0)["confity"].visible());
    }

    // Declared first because host and game are built on its stage. Members are destroyed in
    // reverse, so both are gone before the device.
    HeadlessDevice device;
    Scope host{device.stage, "host"};
    std::shared_ptr<const Movie> movie;
    FeedAnimAct game{device.stage, TwinRules{.pack = "activityWateranimals",
                                             .instruction = "Feeding_Time",
                                             .music = TwinSound::common("instruments/Banjo1"),
                                             .right = TwinSound::common("eating/Chew13"),
                                             .voice = TwinSound::common("zz_Games/otter_Voxa"),
                                             .form = ScreenForm::Plain}};
    // Counts the events that announce the end, so a second end would show as 2.
    int ends = 0;
};

TEST_F(QuickOtter, EndsOnceThroughTheConfettiThatCancelsTheEndOfAMealOfItsOwn)
{
    feed();
    const Duration fed = device.stage.now();
    const Clip confity = device.stage.root().childAt(0)["confity"];
    ASSERT_TRUE(device.runUntil([&] { return confity.visible(); }));
    // An upper limit and not an exact time, since the timer may have started shortly before feed()
    // returned.
    EXPECT_LE(device.stage.now() - fed, 500ms);
    // Reaches past the other timer: the confetti came at about 500 ms, and 2 s more make 2500,
    // beyond the 2000 at which the meal's own end was due. No end by then means that it was
    // cancelled.
    device.run(2s);
    EXPECT_EQ(ends, 0) << "the confetti still plays";
    ASSERT_TRUE(device.runUntil([&] { return ends > 0; }));
    EXPECT_FALSE(confity.visible());
    // Long enough for a leftover timer to raise the count again.
    device.run(5s);
    EXPECT_EQ(ends, 1);
}

TEST_F(QuickOtter, LeftWithBothTimersPendingNothingFollows)
{
    feed();
    game.removeAllStuff();
    device.run(5s);
    EXPECT_EQ(ends, 0);
    EXPECT_FALSE(device.stage.root().childAt(0)["confity"].visible());
    EXPECT_THAT(device.audio.playing(), IsEmpty());
    // What is left belongs to the host: the movie, the listener from the constructor and the scope
    // itself. An entry of the game here would mean that it did not clear up.
    EXPECT_THAT(device.stage.census(), ElementsAre("host: child of the root", "host: event listener", "host: scope"));
}

TEST(FeedTwin, AnAnimalEatsOnlyFromItsBowlAndEndsUnderConfettiOverTheDimmedScene)
{
    Visit visit{"FeedingGameAnimals_1"};
    const Clip hay = visit["bg/hay_obj1"];
    visit.takeHeard();
    // The animal itself takes nothing; the food has to land on hittestObj, the bowl. This first
    // drop is therefore a miss.
    visit.child.dragOnto(hay, visit["bg/_target"]);
    EXPECT_TRUE(hay.visible());
    visit.child.dragOnto(hay, visit["bg/hittestObj"]);
    EXPECT_FALSE(hay.visible());
    // Two sounds for each drag: the pick, then the miss or the chewing.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "UhohLady1", "Sfx pick", "Chew2"));
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit["bg/confity"].visible(); }));
    EXPECT_TRUE(visit["bg/blackScreen"].visible());
    EXPECT_EQ(visit.timesHeard("Chew2"), 6);
    EXPECT_EQ(visit.timesHeard("goat_Voxa"), 0) << "the animal speaks only after meals of their own";
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
}

TEST(FeedTwin, AnAnimalThatTheMovieLacksStartsNothing)
{
    using namespace content;
    // The scene has just one frame, so there is an animal for number 1 and none for the others.
    ClipBuilder bg;
    bg.place("_target", Drawing{}.fill(circle({}, 50), Colour::rgb(0x808080)));
    bg.place("hittestObj", Drawing{}.fill(circle({}, 20), Colour::rgb(0x808080))).at(0, 80);
    bg.place("nut_obj1", Drawing{}.fill(circle({}, 20), Colour::rgb(0x806040))).at(-200, 0);
    ClipBuilder confity;
    confity.state("", ClipBuilder{}.lasts(4), "victory");
    bg.place("blackScreen", Drawing{}.fill(circle({}, 300), Colour::rgb(0x202020)));
    bg.place("confity", confity);
    MovieBuilder builder;
    builder.state("", bg, "bg");
    const auto movie = std::make_shared<Movie>(builder.movie());
    const TwinRules rules{.pack = "FeedingGameAnimals",
                          .music = TwinSound::ofPack("PopTheAnimalsBG"),
                          .praise = {},
                          .content = "bg",
                          .contentHeight = 0,
                          .confetti = TwinConfetti::Content};
    // 0 lies below the one frame and 2 beyond it; 1 comes last to show that the same movie does
    // start. A new device each time keeps the sounds and the census apart.
    for (const int number : {0, 2, 1}) {
        HeadlessDevice device;
        device.audio.standInLength = 1s;
        Scope host{device.stage, "host"};
        FeedingGameAnimals game{device.stage, rules};
        game.setHome(host.addToRoot(device.stage.instantiate(movie)), number);
        device.run(1s);
        // Silence is expected for 0 and 2, and sound for 1.
        EXPECT_EQ(device.audio.takeNames().empty(), number != 1) << number;
        // Called for a game that started nothing as well; in all three cases just the two entries
        // of the host may remain.
        game.removeAllStuff();
        EXPECT_THAT(device.stage.census(), ElementsAre("host: child of the root", "host: scope")) << number;
    }
}

} // namespace
} // namespace zunto
