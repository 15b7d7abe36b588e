/*
 * Follows the way from splash to title, grades, catalog and item and back again, by the buttons on
 * the screen and by the device's back key. The title and the grades belong to the same home
 * screen, so the tests tell them apart by what can be touched.
 */
#include "tests/app/journey.h"

namespace zunto {
namespace {

using namespace testing;
using Home = Journey;

TEST_F(Home, TheSplashLeadsToTheTitleAndSlowsTheFrameRate)
{
    EXPECT_EQ(device().stage.frameRate(), 60);
    stroll->waitForTitle();
    EXPECT_THAT(device().stage.now(), AllOf(Gt(800ms), Lt(1500ms)));
    EXPECT_EQ(device().stage.frameRate(), 24);
    EXPECT_THAT(device().audio.playing(), ElementsAre("instrumental"));
    EXPECT_FALSE(stroll->canTouch("preK"));
}

TEST_F(Home, TheCatalogLeadsBackToTheGradesAndThoseToTheTitle)
{
    stroll->goToCatalog("preK");
    EXPECT_FALSE(stroll->canTouch("settingbutton"));
    tap("actHome");
    EXPECT_TRUE(stroll->canTouch("grade1"));
    EXPECT_TRUE(stroll->canTouch("settingbutton"));
    tap("actHome");
    EXPECT_TRUE(stroll->canTouch("homescreen"));
    EXPECT_FALSE(onScreen("settingbutton"));
    EXPECT_FALSE(onScreen("actHome"));
    // The record covers the whole walk, so changing screens must not start the music again.
    EXPECT_THAT(device().audio.takeNames(), Contains("instrumental").Times(1));
}

TEST_F(Home, GradeButtonsShrinkAndRiseOnAScreenWiderThanNineToFive)
{
    // 1800 / 1000 is exactly 9 / 5 and keeps the larger size, 0.31 * 1800 = 558; 1.81 is over it
    // and gives 0.29 * 1810 = 524.9.
    for (const auto& [W, width, top] : {std::tuple{1800.0, 0.31, 280}, {1810.0, 0.29, 230}}) {
        restart({W, 1000});
        stroll->goToGrades();
        const Rect box = onScreen("kinderGarten").rootBounds();
        EXPECT_NEAR(box.width, width * W, 0.01);
        EXPECT_NEAR(box.centre().x, W / 2, 0.01);
        EXPECT_NEAR(box.y, top, 0.01);
    }
}

TEST_F(Home, AnUnreadableCatalogChangesNothingAndAnEmptyOneShows)
{
    // This grade has no data file, so the home screen stays; kinderGarten has a file without
    // categories.
    stroll->goToCatalog("grade1");
    EXPECT_EQ(host().scene(), Scene::HomeScreen);
    tap("kinderGarten");
    EXPECT_THAT(panel(), ElementsAre("emptyIcon"));
    EXPECT_FALSE(onScreen("downloadbutton"));
}

TEST_F(Home, TheBackKeyStepsOutScreenByScreenAndAsksBeforeClosing)
{
    backKey();
    EXPECT_EQ(host().scene(), Scene::Opening);
    stroll->goToSettings();
    backKey();
    EXPECT_EQ(host().scene(), Scene::SettingPanel);

    tap("actHome");
    tap("preK");
    tap("Toy_1");
    ASSERT_EQ(playing(), "Toy_1");
    backKey();
    EXPECT_EQ(host().scene(), Scene::LoadButtons);

    // Toy_2 is not stored yet, so the key finds its transfer under way and has to end it before
    // leaving the catalog.
    device().network.stall(".zip", 0.5);
    tap("Toy_2");
    backKey();
    EXPECT_EQ(device().network.transfersUnderWay(), 0U);
    EXPECT_TRUE(stroll->canTouch("preK"));

    // The first press goes from the grades to the title, the second asks whether to close.
    backKey();
    backKey();
    EXPECT_FALSE(stroll->canTouch("preK"));
    tap("no");
    EXPECT_FALSE(onScreen("exitPopup"));
    EXPECT_FALSE(device().system.hasQuit);
    backKey();
    tap("yes");
    EXPECT_TRUE(device().system.hasQuit);
}

TEST_F(Home, ComingBackFromTheBackgroundRestartsTheMusicOrEndsTheItem)
{
    stroll->goToCatalog("preK");
    EXPECT_TRUE(device().system.keptAwake);
    device().stage.setActive(false);
    EXPECT_THAT(device().audio.playing(), IsEmpty());
    device().stage.setActive(true);
    EXPECT_THAT(device().audio.playing(), ElementsAre("instrumental"));
    EXPECT_FALSE(device().system.keptAwake);

    tap("Toy_1");
    EXPECT_THAT(device().audio.playing(), IsEmpty());
    // Leaving during an item ends it, so the return shows the catalog with its music.
    device().stage.setActive(false);
    device().stage.setActive(true);
    EXPECT_TRUE(stroll->canTouch("Toy_1"));
    EXPECT_THAT(device().audio.playing(), Contains("instrumental"));
}

} // namespace
} // namespace zunto
