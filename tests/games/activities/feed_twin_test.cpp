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
    EXPECT_EQ(shoe.index(), shoe.parent().childCount() - 1);

    const Clip crab = visit["mainAct/crab_obj3"];
    const int depth = crab.index();
    visit.child.dragTo(crab, {500, 80});
    EXPECT_EQ(crab.index(), depth);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong", "Wrong"));

    visit.child.pause = 0ms;
    visit.child.dragOnto(visit["mainAct/fish_obj1"], otter);
    EXPECT_THAT(visit.takeHeard(), IsEmpty()) << "a labelled otter brings its own chewing";
    const int below = crab.index();
    visit.child.dragOnto(crab, otter);
    EXPECT_TRUE(crab.visible());
    EXPECT_EQ(crab.index(), below);
    ASSERT_TRUE(visit.device.runUntil([&] { return otter.frame() == 1; }));
    EXPECT_EQ(visit.timesHeard("Chew13"), 4);
}

TEST(FeedTwin, TheOtterSpeaksAfterItsLastMealAndTheConfettiFollowsHalfASecondLater)
{
    Visit visit{"FeedAnimAct_3"};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == 1; }));
    const Duration spoken = visit.device.audio.played().back().startedAt;
    ASSERT_TRUE(visit.device.runUntil([&] { return visit["confity"].visible(); }));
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
        EXPECT_EQ(otter.label(), "stop");
    }
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == 5; }));
    const std::vector<std::string> heard = visit.takeHeard();
    ASSERT_GE(heard.size(), 2);
    EXPECT_EQ(heard.back(), "otter_Voxa");
    EXPECT_THAT(heard[heard.size() - 2], testing::EndsWith("_Voxa"));
    EXPECT_TRUE(visit["mainAct/_targetDone"].visible());
    const Duration praised = visit.device.audio.played().back().startedAt;
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.stage().now() - praised, 2000ms);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
}

TEST(FeedTwin, LeftBeforeTheConfettiNothingFollows)
{
    Visit visit{"FeedAnimAct_3"};
    visit.child.pause = 0ms;
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("otter_Voxa") == 1; }));
    visit.device.run(200ms);
    visit.leave();
    visit.device.run(3s);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 0);
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(FeedTwin, AnAnimalEatsOnlyFromItsBowlAndEndsUnderConfettiOverTheDimmedScene)
{
    Visit visit{"FeedingGameAnimals_1"};
    const Clip hay = visit["bg/hay_obj1"];
    visit.takeHeard();
    visit.child.dragOnto(hay, visit["bg/_target"]);
    EXPECT_TRUE(hay.visible());
    visit.child.dragOnto(hay, visit["bg/hittestObj"]);
    EXPECT_FALSE(hay.visible());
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
    for (const int number : {0, 2, 1}) {
        HeadlessDevice device;
        device.audio.standInLength = 1s;
        Scope host{device.stage, "host"};
        FeedingGameAnimals game{device.stage, rules};
        game.setHome(host.addToRoot(device.stage.instantiate(movie)), number);
        device.run(1s);
        EXPECT_EQ(device.audio.takeNames().empty(), number != 1) << number;
        game.removeAllStuff();
        EXPECT_THAT(device.stage.census(), ElementsAre("host: child of the root", "host: scope")) << number;
    }
}

} // namespace
} // namespace zunto
