/*
 * Opens categories of the fixture's small catalog, then taps, scrolls and lets device time pass,
 * and checks places, marks, sounds and archive requests. The application starts with no packs
 * stored, so a test that needs some gets them through an icon's tap or downloadAll(). Expected
 * names and counts come from the list in journey.cpp.
 */
#include "tests/app/journey.h"

namespace zunto {
namespace {

using namespace testing;
using Catalog = Journey;

TEST_F(Catalog, AnItemIsDownloadedAndPlayedAndTheCatalogComesBackWhereItWas)
{
    goToCategory("NOUNS_8");
    device().stage.wheel({600, 400}, 450);
    device().run(5s);
    const Point column = onScreen("Cat_content").position();
    const Point icons = onScreen("icons_panel").position();
    ASSERT_LT(column.y, 0);
    ASSERT_LT(icons.y, 0);

    tap("Toy_22");
    EXPECT_THAT(starts, ElementsAre("game 22 actHome"));
    EXPECT_FALSE(onScreen("Cat_content"));
    tap("actHome");
    EXPECT_EQ(onScreen("Cat_content").position(), column);
    EXPECT_EQ(onScreen("icons_panel").position(), icons);
    EXPECT_EQ(onScreen("NOUNS_8").frame(), 2);
    // All 24 items share the archive a.zip, so the one download clears every mark.
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_THAT(asked, ElementsAre("category WHATSNEW_0", "game Toy_22", "category NOUNS_8"));

    tap("NOUNS_8");
    EXPECT_EQ(onScreen("icons_panel").y(), 0);
    tap("actHome");
    tap("preK");
    EXPECT_EQ(onScreen("WHATSNEW_0").frame(), 2);
    EXPECT_EQ(onScreen("Cat_content").y(), 0);
}

TEST_F(Catalog, IconsStandFourToARowAndTheLastRowScrollsIntoView)
{
    restart({1600, 720});
    goToCategory("NOUNS_8");
    const Clip icons = onScreen("icons_panel");
    const double side = 0.17 * 1600;
    // The side is 272 and the gap 272 / 8 = 34, so the fourth icon starts at 3 * 272 + 4 * 34 =
    // 952, with a gap before the first. Rows are 306 apart.
    EXPECT_NEAR(icons["Toy_4"].x(), 3 * side + 4 * side / 8, 0.01);
    EXPECT_EQ(icons["Toy_4"].y(), icons["Toy_1"].y());
    EXPECT_EQ(icons["Toy_5"].x(), icons["Toy_1"].x());
    EXPECT_NEAR(icons["Toy_5"].y() - icons["Toy_1"].y(), side + side / 8, 0.01);
    EXPECT_EQ(icons["logo1"].field("topicText").text(), "en1");
    // Far more than the panel's length: the scroll must stop with the last row's bottom in the
    // lowest quarter of the 720 high screen.
    device().stage.wheel({800, 300}, 1e5);
    device().run(2s);
    EXPECT_THAT(icons["Toy_24"].rootBounds().bottom(), AllOf(Lt(720), Gt(540)));
}

TEST_F(Catalog, NoTabCanBeTappedBesideTheBackButton)
{
    goToCategory("NOUNS_8");
    const Rect button = onScreen("actHome").rootBounds();
    ASSERT_LT(onScreen("Cat_content").y(), -button.bottom());
    // The list is scrolled far enough for tabs to pass beside the button; a tap there must leave
    // the open one open.
    device().tap({button.right() + 5, button.bottom() - 5});
    EXPECT_EQ(onScreen("NOUNS_8").frame(), 2);
}

TEST_F(Catalog, EveryPanelButTheFirstSoundsAndPointersClearThemselvesAway)
{
    stroll->goToCatalog("preK");
    EXPECT_THAT(device().audio.takeNames(), Contains("button2").Times(1)); // The grade button's.
    tap("PHONICS_2");
    tap("PHONICS_2");
    EXPECT_THAT(device().audio.takeNames(), ElementsAre("button2", "button2"));
    EXPECT_TRUE(device().stage.root().find("pointer"));
    device().run(1s);
    EXPECT_FALSE(device().stage.root().find("pointer"));

    const auto atRest = device().stage.revision();
    device().run(10s);
    EXPECT_EQ(device().stage.revision(), atRest);
}

TEST_F(Catalog, TheLetterStripShowsOneSectionAtATime)
{
    goToCategory("LEARNABC_1");
    EXPECT_THAT(panel(), ElementsAre("navigateABC", "logo1", "Toy_1", "emptyIcon1"));
    EXPECT_EQ(onScreen("box3").field("textChar").text(), "B");
    // Box 3 shows what follows the third header. The catalog has no section for box 27, so the
    // strip and the empty icon remain.
    tap("box3");
    EXPECT_THAT(panel(), ElementsAre("navigateABC", "logo3", "Toy_2", "Toy_3", "emptyIcon1"));
    EXPECT_EQ(onScreen("selectLetter").parent().name(), "box3");
    tap("box27");
    EXPECT_THAT(panel(), ElementsAre("navigateABC", "emptyIcon1"));
}

TEST_F(Catalog, AnIconThatWasShownAsMissingStartsItsItemOnceItIsPresent)
{
    goToCategory("LEARNABC_1");
    tap("box3");
    EXPECT_THAT(marked(), ElementsAre("Toy_2", "Toy_3"));
    // The section is out of sight while its archive arrives, so its marks must be worked out again
    // when it returns.
    tap("box1");
    downloadAll();
    tap("box3");
    EXPECT_THAT(marked(), IsEmpty());
    tap("Toy_2");
    EXPECT_THAT(starts, SizeIs(1));
    EXPECT_THAT(fetched(), SizeIs(2));
}

TEST_F(Catalog, DownloadAllFetchesEachMissingArchiveOnceInOrder)
{
    stroll->goToCatalog("preK");
    downloadAll();
    // The items name c, a, b and a: the shared one is requested once, and the order is not the
    // catalog's.
    EXPECT_THAT(fetched(), ElementsAre(EndsWith("a.zip"), EndsWith("b.zip"), EndsWith("c.zip")));
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_FALSE(onScreen("downloadbutton"));
    EXPECT_THAT(starts, IsEmpty());

    stroll->scrollAndTap("LEARNTOREAD_5");
    downloadAll();
    EXPECT_EQ(fetched().back(), "Tale.zip");
    EXPECT_THAT(marked(), IsEmpty());
}

TEST_F(Catalog, ACancelledRunKeepsWhatHasArrivedAndOffersTheRest)
{
    // c.zip is requested last, so a and b are stored by then and Toy_1, its one item, stays
    // marked.
    device().network.stall("c.zip", 0.5);
    stroll->goToCatalog("preK");
    downloadAll();
    tap("cancelBtn");
    EXPECT_THAT(marked(), ElementsAre("Toy_1")); // The one right after a header.
    EXPECT_TRUE(stroll->canTouch("downloadbutton"));
}

} // namespace
} // namespace zunto
