/*
 * Plays the diver's puzzles: the scene rides past until the panel with the item's number arrives,
 * its pieces are dragged onto their outlines, and the finished picture comes alive before the
 * confetti. The drop tests first call waitForTheStop, and solve then completes a panel. Other
 * tests look at the ride itself, at what is painted over what, and at the device going to the
 * background. The last one makes a game by hand to give it a number out of range.
 */
#include "games/drivers.h"
#include "games/kit/driver_registry.h"
#include "games/puzzles/contract.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
using namespace puzzles::scuba;

Clip panelOf(const Visit& visit, int number)
{
    return visit.movie().child(panel, number);
}

// The diver's clip changes to frame 2 when the ride stops, so it is the sign that the pieces can
// be dragged. A failed assertion ends this helper, not the calling test.
void waitForTheStop(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[character].frame() == 2; }));
}

/// Each piece of the panel onto its own outline, in order.
void solve(Visit& visit, int number)
{
    const Clip at = panelOf(visit, number);
    // An outline is a sibling of its piece and carries the piece's name with outlineMark added.
    for (int k = 1; k <= piecesOf(number); ++k)
        visit.child.dragOnto(at[pieceOf(k)], at[pieceOf(k) + outlineMark]);
}

TEST(ScubaBear, EachPanelTakesItsPiecesAndEndsWithItsOwnSound)
{
    // The piece counts are written out and not asked from piecesOf. solve relies on that function,
    // so a wrong count there shows up in the number of Ding2 sounds.
    const struct {
        int number;
        int pieces;
        std::string sound;
    } cases[]{{1, 4, "Cheerkids1"},
              {2, 4, "crab_Voxa"},
              {8, 5, "Cheerkids1"},
              {12, 5, "Cheerkids1"},
              {37, 4, "octopus_Voxa"}};
    for (const auto& [number, pieces, sound] : cases) {
        SCOPED_TRACE(number);
        Visit visit{"ScubaBear_" + std::to_string(number)};
        waitForTheStop(visit);
        EXPECT_EQ(visit.timesHeard("complete the puzzle_Voxa"), 1);
        solve(visit, number);
        EXPECT_EQ(visit.timesHeard("Ding2"), pieces);
        // Some panels end with the voice of their animal and others with the general cheer, so the
        // table has both kinds.
        EXPECT_EQ(visit.timesHeard(sound), 1);
        EXPECT_FALSE(panelOf(visit, number)[incomplete].visible());
        EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s));
    }
}

TEST(ScubaBear, AMissJumpsBackAtOnceAndATouchAtACornerSnapsThePieceOn)
{
    Visit visit{"ScubaBear_1"};
    waitForTheStop(visit);
    const Clip at = panelOf(visit, 1);
    const Clip piece = at[pieceOf(1)];
    const Clip outline = at[pieceOf(1) + outlineMark];
    const Point start = piece.position();

    visit.child.dragTo(piece, {visit.child.screen().width * 0.4, visit.child.screen().height * 0.93});
    // Read straight after the drop, so a piece that took time to travel back would fail.
    EXPECT_EQ(piece.position(), start) << "no glide home";
    EXPECT_EQ(visit.timesHeard("Wrong3"), 1);

    // Its box over its outline's only at the lower right corner, by two pixels each way.
    const Rect box = outline.rootBounds();
    // For an outline from x 100 to 200 the middle goes to 200 + 50 - 2 = 248. A piece of the same
    // width then spans 198 to 298 and covers the outline by 2.
    visit.child.dragTo(piece, {box.right() + box.width / 2 - 2, box.bottom() + box.height / 2 - 2});
    EXPECT_EQ(visit.timesHeard("Ding2"), 1);
    // Piece and outline have the same parent, so equal positions mean that the piece lies exactly
    // on its outline.
    EXPECT_EQ(piece.position(), outline.position());
    visit.child.dragTo(piece, {10, 10});
    EXPECT_EQ(piece.position(), outline.position()) << "a placed piece stays";
}

TEST(ScubaBear, TheSparkleWaitsForAPlacedPieceAndThenPlaysAtItsMiddleOverTheOtherPiecesAndComesToRest)
{
    Visit visit{"ScubaBear_8"};
    const Clip at = panelOf(visit, 8);
    const Clip sparkle = at[stars];
    visit.child.wait(1s);
    EXPECT_FALSE(sparkle.playing()) << "no burst at the corner of the panel as it rides in";
    waitForTheStop(visit);
    EXPECT_FALSE(sparkle.playing());
    EXPECT_EQ(sparkle.frame(), 1);
    // Two pieces in turn, so the sparkle also has to come to rest, move and rise to the top a
    // second time.
    for (const int k : {3, 1}) {
        const Clip piece = at[pieceOf(k)];
        ASSERT_TRUE(visit.child.dragOnto(piece, at[pieceOf(k) + outlineMark]));
        EXPECT_TRUE(sparkle.playing());
        // A piece's position is its upper left corner. One at (100, 40) that is 60 wide and 20
        // high has its middle at (130, 50).
        const Point middle = piece.position() + Point{piece.width() / 2, piece.height() / 2};
        EXPECT_EQ(sparkle.position(), middle);
        // The last child is painted over its siblings.
        EXPECT_EQ(at.children().back(), sparkle);
        ASSERT_TRUE(visit.child.waitUntil([&] { return !sparkle.playing(); }, 3s));
        EXPECT_EQ(sparkle.frame(), 1);
    }
}

TEST(ScubaBear, TheRideStopsOnceTheHomePanelHasPassedTheMarkOfTheScreensShape)
{
    // The mark depends on the shape of the screen: the left edge at 1024 by 768, and 0.2 times 720
    // = 144 at 1280 by 720.
    for (const auto& [size, mark] : {std::pair{Size{1024, 768}, 0.0}, {Size{1280, 720}, 0.2 * 720}}) {
        SCOPED_TRACE(size.width);
        Visit visit{"ScubaBear_5", {.size = size}};
        waitForTheStop(visit);
        const double right = visit[home].rootBounds().right();
        EXPECT_LT(right, mark);
        // One frame of the ride may carry the panel past the mark by up to 0.03 of the height,
        // with 1 to spare. At a height of 720 the edge must lie from 121.4 up to, but not at, 144.
        EXPECT_GE(right, mark - 0.03 * size.height - 1) << "it stops in the first frame past the mark";
        const Point stopped = panelOf(visit, 5).position();
        visit.child.wait(2s);
        EXPECT_EQ(panelOf(visit, 5).position(), stopped);
    }
}

TEST(ScubaBear, ThePiecesOfEachLayerStayJoinedAsTheyComeRoundAndTheirGroundOverlaps)
{
    Visit visit{"ScubaBear_40"};
    const Clip bed = visit[background];
    const auto spacingOf = [&](const char* layer) {
        std::vector<double> xs;
        for (int k = 1; k <= layerPieces; ++k)
            xs.push_back(bed.child(layer, k).x());
        // A piece that has come round stands behind the others, so the places are sorted before
        // the gaps are taken. Three pieces in a layer give two gaps.
        std::ranges::sort(xs);
        return std::pair{xs[1] - xs[0], xs[2] - xs[1]};
    };
    // The floor's first gap before the ride is the measure for the other layers too.
    const auto start = spacingOf("floor");
    waitForTheStop(visit);
    EXPECT_GT(bed.child("floor", 1).x(), bed.child("floor", 3).x()) << "the first piece has come round";
    for (const char* layer : layers) {
        SCOPED_TRACE(layer);
        const auto [first, second] = spacingOf(layer);
        EXPECT_NEAR(first, start.first, 1e-6);
        EXPECT_NEAR(second, start.first, 1e-6);
    }
    const Clip piece = bed.child("floor", 2);
    // bounds() starts left of the piece's own x, which means that its drawing reaches out beyond
    // its origin on that side.
    EXPECT_LT(piece.bounds().x, piece.x()) << "its ground reaches under the piece before it";
}

TEST(ScubaBear, APictureThatIsHeldOnItsLastFrameStartsTheConfettiOnce)
{
    Visit visit{"ScubaBear_6"};
    waitForTheStop(visit);
    solve(visit, 6);
    const Clip picture = panelOf(visit, 6)[finale];
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[confetti].visible(); }));
    EXPECT_TRUE(picture.atLastFrame());
    EXPECT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s)) << "the confetti was started again";
    // Looked at again after the end: the picture is still held and was not set going a second
    // time.
    EXPECT_TRUE(picture.atLastFrame());
    EXPECT_FALSE(picture.playing());
}

/// The sea is dimmed for the confetti, and the finished picture and the diver are not; the dimmer is painted unseen
/// while the picture comes alive.
TEST(ScubaBear, TheConfettiDimsTheSeaButNotThePictureOrTheDiver)
{
    Visit visit{"ScubaBear_6"};
    waitForTheStop(visit);
    const Clip shade = visit[dimmer];
    EXPECT_FALSE(shade.visible());
    solve(visit, 6);
    // The dimmer becomes visible before the confetti, but with alpha 0; visibility and alpha are
    // therefore checked apart.
    ASSERT_TRUE(visit.child.waitUntil([&] { return shade.visible(); }));
    EXPECT_FALSE(visit[confetti].visible());
    EXPECT_EQ(shade.alpha(), 0) << "seen before the confetti";
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[confetti].visible(); }));
    EXPECT_GT(shade.alpha(), 0);
    // A higher index is painted later, so the dimmer has to lie above the background and below
    // both the panel and the diver.
    EXPECT_GT(shade.index(), visit[background].index());
    EXPECT_LT(shade.index(), panelOf(visit, 6).index());
    EXPECT_LT(shade.index(), visit[character].index());
}

TEST(ScubaBear, GoingToTheBackgroundQuitsOnlyOnAnArmDeviceAndOnlyWhileTheRideIsOn)
{
    for (const bool arm : {false, true}) {
        Visit visit{"ScubaBear_3", {.armProcessor = arm}};
        visit.stage().raise(events::deactivate);
        // The same event is raised on both kinds of device, and the outcome has to equal the flag:
        // quit on ARM, stay on the other.
        EXPECT_EQ(visit.device.system.hasQuit, arm);
    }
    // The ARM device is used again, as the other kind would not quit anyway. Here the visit is
    // left first, so the ride is over when the event comes.
    Visit visit{"ScubaBear_3", {.armProcessor = true}};
    visit.leave();
    visit.stage().raise(events::deactivate);
    EXPECT_FALSE(visit.device.system.hasQuit);
}

TEST(ScubaBear, AContentNumberOutOfRangeStartsNoRide)
{
    Visit visit{"ScubaBear_2"};
    // Ends the visit's own ride, so that a moving home panel could come only from the game made
    // below.
    visit.leave();
    const Point start = visit[home].position();
    DriverRegistry registry;
    addPuzzleDrivers(registry);
    // Declared after the visit, so the game is destroyed first, while the stage it was given still
    // exists.
    const std::unique_ptr<Game> game = registry.makeGame(qualifiedDriverName(DriverKind::Game, key), visit.stage());
    game->setHome(visit.movie(), 51);
    visit.child.wait(1s);
    EXPECT_EQ(visit[home].position(), start);
}

} // namespace
} // namespace zunto
