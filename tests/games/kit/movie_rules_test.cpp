/*
 * Tests the movies themselves for what the drivers rely on: names, labels, frame counts, sizes and
 * first visibility. Most checks open a Visit and load a second copy of the item's movie into its
 * stage, so that they see the archive's state and not what a driver made of it. Others read the
 * movie of the running visit. Where a test loops over clips found by name, a count often guards it
 * against passing because nothing matched.
 */
#include "games/kit/names.h"
#include "runtime/files/packs.h"
#include "runtime/movie/movie.h"
#include "runtime/scope.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::Ge;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// What the drivers of the first games take for granted of their movies, and would not all notice if a recipe broke it.

/// The item's movie as its archive holds it, before a driver has touched it.
Clip unplayedMovie(Visit& visit, std::string_view item)
{
    // This scope ends when the function returns, while callers go on using the clip that was
    // loaded through it.
    Scope loading{visit.stage(), "rules"};
    Clip movie;
    // Takes the first listing that matches, so the item's name must match at least one.
    loading.loadMovie(inPacks(distinctItems(item).front().item.text), [&](Result<Clip> loaded) {
        if (loaded)
            movie = *loaded;
    });
    // The load may finish later, so the device runs until the clip is there. A failed load leaves
    // it empty and ends in the exception below.
    visit.device.runUntil([&] { return bool(movie); });
    if (!movie)
        throw std::runtime_error{"the movie does not load"};
    return movie;
}

/// Whether the clip's box on its first frame, where it waits, holds its box at rest, where the deck shows it.
bool wholeOnFrameOne(const Clip& clip)
{
    // Each box must be read before the clip moves to the next frame. The half unit allows for
    // rounding: a box waiting at 0 to 100 still holds one that rests at 100.4, but not one at 101.
    // Two opposite corners are enough to prove that a rectangle lies inside.
    const Rect waiting = clip.gotoAndStop(1).bounds().grown(0.5);
    const Rect resting = clip.gotoAndStop("stop").bounds();
    // Puts the clip back where it waits, as the check has moved it.
    clip.gotoAndStop(1);
    return waiting.contains(resting.origin()) && waiting.contains({resting.right(), resting.bottom()});
}

bool hasLabel(const Clip& clip, std::string_view name)
{
    return std::ranges::any_of(clip.labels(), [&](const Label& label) { return label.name == name; });
}

TEST(MovieRules, AMovingCollectionHasOneBasket)
{
    const std::vector<Listing> items = distinctItems("*_collect");
    int moving = 0;
    for (const Listing& listing : items) {
        if (!listing.driver.ends_with(".CollectMovingObjects"))
            continue;
        ++moving;
        EXPECT_EQ(listing.item.activityNum, 1) << listing.item.name;
        Visit visit{listing};
        EXPECT_TRUE(visit["ccontent"].find("container1")) << listing.item.name;
        EXPECT_FALSE(visit["ccontent"].find("container2")) << listing.item.name;
    }
    // Without this the test would pass if the driver's name changed and the loop skipped
    // everything.
    EXPECT_GT(moving, 0);
}

TEST(MovieRules, ADecksCardsAndBackgroundsHaveTheirFullSizeOnFrameOneAndARest)
{
    Visit visit{"FlashCardFruits"};
    const Clip deck = unplayedMovie(visit, "FlashCardFruits").gotoAndStop(3);
    int cards = 0;
    int backgrounds = 0;
    for (const Clip& child : deck.children()) {
        if (child.name().starts_with("fruit")) {
            ++cards;
            // Asserted first, because the size check below goes to that label.
            ASSERT_TRUE(hasLabel(child, "stop")) << child.name();
            EXPECT_TRUE(wholeOnFrameOne(child)) << child.name();
        } else if (child.name().starts_with("bg")) {
            ++backgrounds;
            ASSERT_TRUE(hasLabel(child, "stop")) << child.name();
            // It slides in across, and is sized by its height.
            EXPECT_NEAR(child.gotoAndStop(1).height(), child.gotoAndStop("stop").height(), 0.5) << child.name();
        }
    }
    EXPECT_GE(cards, 12);
    // Cards and backgrounds come in equal numbers, so a new card needs a background too.
    EXPECT_EQ(backgrounds, cards);
}

TEST(MovieRules, EveryShapeHasBalloonsEnoughToKeepTheLanesFull)
{
    for (const auto& [item, shape] :
         {std::pair{"PopTheShapesBalloons_1", "bub1"}, {"PopTheShapesBalloons_2", "bub2"}}) {
        Visit visit{item};
        // Counts the clips whose names contain the shape's; fewer than six fails.
        EXPECT_THAT(unplayedMovie(visit, item).childrenContaining(shape), SizeIs(Ge(6u))) << item;
    }
}

TEST(MovieRules, TheClimbIsTallEnoughAndItsClockAndPlatformsHaveTheirFrames)
{
    for (const char* item : {"MrClockVerbGame", "MrClockAdjectiveGame"}) {
        for (const Size size : {Size{1024, 768}, {1600, 720}}) {
            Visit visit{item, {.size = size}};
            // The bound grows with the screen: 2565.12 for a height of 768 and 2404.8 for 720.
            // Both shapes of screen are tried because the backdrop is measured as the visit has
            // laid it out.
            EXPECT_GT(visit["bg1"].height(), 3.34 * size.height) << item;
            const Clip movie = unplayedMovie(visit, item);
            // The clock is looked up after the player has gone to frame 2, the frame whose clock
            // is meant.
            EXPECT_GE(movie["player"].gotoAndStop(2)["clock1"].frameCount(), 24) << item;
            for (const Clip& row : numberedChildren(movie, "level1"))
                for (const Clip& platform : numberedChildren(row, "o"))
                    EXPECT_GE(platform.frameCount(), 27) << item << " " << platform.path();
        }
    }
}

TEST(MovieRules, TheSplatSetsThatAreNotChosenStartHidden)
{
    Visit visit{"SplatTheShapes_1"};
    const Clip movie = unplayedMovie(visit, "SplatTheShapes_1");
    const std::vector<Clip> items = movie.childrenContaining("jelly");
    // An empty list would let the loop below pass without testing anything.
    EXPECT_THAT(items, Not(IsEmpty()));
    for (const Clip& item : items)
        EXPECT_FALSE(item.visible()) << item.name();
}

TEST(MovieRules, TheAsteroidGamesVictoryLoopsWhileHidden)
{
    Visit visit{"RocketAstroidVerbGame"};
    const Clip victory = unplayedMovie(visit, "RocketAstroidVerbGame")["victoryAnimation"];
    EXPECT_FALSE(victory.visible());
    // Hiding a clip does not stop it, so it must be found playing although it cannot be seen.
    EXPECT_TRUE(victory.playing());
    EXPECT_GT(victory.frameCount(), 1);
}

TEST(MovieRules, ChompPiecesAreAtScaleOneAndNoMonsterBeginsWithAnEye)
{
    Visit visit{"MunchyVegetables_1"};
    const Clip movie = unplayedMovie(visit, "MunchyVegetables_1");
    int pieces = 0;
    for (const Clip& piece : movie["Vegetables"].children()) {
        // Leaves the pieces proper: a child called "o1_2" would count, while "o1_2Target" or a
        // name without an underscore would not.
        if (!piece.name().starts_with('o') || !piece.name().contains('_') || piece.name().ends_with("Target"))
            continue;
        ++pieces;
        EXPECT_DOUBLE_EQ(piece.scaleX(), 1) << piece.name();
        EXPECT_DOUBLE_EQ(piece.scaleY(), 1) << piece.name();
    }
    EXPECT_GT(pieces, 0);
    // Child 0 is the one furthest back, so each monster needs at least one child here.
    for (const Clip& monster : movie["Monsters"].childrenContaining("Monster"))
        EXPECT_FALSE(monster.childAt(0).name().contains("eye")) << monster.name();
}

} // namespace
} // namespace zunto
