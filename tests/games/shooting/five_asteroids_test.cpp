/*
 * Plays the two asteroid games that are won with five hits, one with letters and one with colours,
 * mostly by running the same checks over a table of item names. `flying` lists the asteroids in
 * view, and `awaitAsteroid` lets game time pass until one is far enough in to be shot. Tests that
 * judge a single shot call `takeHeard` just before it, because that call also empties the record
 * of sounds.
 */
#include "games/kit/names.h"
#include "games/shooting/shoot_the_asteroid.h"
#include "games/shooting/shoot_the_asteroid_colors.h"
#include "runtime/movie_error.h"
#include "tests/games/shooting/starts_only_within.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

// A hit asteroid is hidden and its clip stays in the movie, so visibility is what tells those in
// flight from the rest.
std::vector<Clip> flying(const Visit& visit)
{
    std::vector<Clip> asteroids = numberedChildren(visit.movie(), "star");
    std::erase_if(asteroids, [](const Clip& asteroid) { return !asteroid.visible(); });
    return asteroids;
}

/// Waits until an asteroid is well on the screen.
Clip awaitAsteroid(Visit& visit)
{
    // Stays empty if the wait runs out before an asteroid comes into range.
    Clip found;
    visit.child.waitUntil([&] {
        for (const Clip& asteroid : flying(visit)) {
            // The search does not stop at a match, so with several in range the last one listed is
            // taken.
            if (asteroid.x() > 300 && asteroid.x() < 700)
                found = asteroid;
        }
        return bool(found);
    });
    return found;
}

struct Item {
    std::string name;
    std::vector<std::string> shot; ///< What a hit sounds like.
    // Letters are checked by reading the asteroid's text. Colours have no text to read there, so
    // the frame of `blast` is compared with the item's number, such as 2 for red.
    std::function<bool(Visit&, const Clip&)> looksRight;
};

const std::vector<Item>& items()
{
    // The order of the sounds matters, as the hit test compares it: letters sound the shot before
    // the voice, colours the voice before the shot.
    static const std::vector<Item> table{
        {"ShootTheAsteroid_1", {"Sfx8", "A_Voxa"}, [](Visit& v, const Clip& a) { return v.child.read(a) == "A"; }},
        {"ShootTheAsteroid_26", {"Sfx8", "Z_Voxa"}, [](Visit& v, const Clip& a) { return v.child.read(a) == "Z"; }},
        {"ShootTheAsteroidColors_1",
         {"brown_Voxa", "Sfx8"},
         [](Visit&, const Clip& a) { return a["num"]["blast"].frame() == 1; }},
        {"ShootTheAsteroidColors_2",
         {"red_Voxa", "Sfx8"},
         [](Visit&, const Clip& a) { return a["num"]["blast"].frame() == 2; }},
        {"ShootTheAsteroidColors_4",
         {"blue_Voxa", "Sfx8"},
         [](Visit&, const Clip& a) { return a["num"]["blast"].frame() == 4; }},
    };
    return table;
}

TEST(FiveAsteroids, EveryAsteroidCarriesTheItemsLetterOrColourAndIsHitOnlyOnce)
{
    for (const Item& item : items()) {
        Visit visit{item.name};
        for (int shot = 0; shot < 3; ++shot) {
            const Clip asteroid = awaitAsteroid(visit);
            EXPECT_TRUE(item.looksRight(visit, asteroid)) << item.name;
            // Taken before the hit, so that the second tap lands on the very spot where the
            // asteroid was.
            const Point at = asteroid.rootBounds().centre();
            visit.takeHeard();
            visit.child.pause = 0ms;
            visit.child.tapAt(at);
            EXPECT_THAT(visit.takeHeard(), ElementsAreArray(item.shot)) << item.name;
            EXPECT_FALSE(asteroid.visible()) << item.name;
            visit.child.tapAt(at);
            // Silence here shows that an asteroid already hit does not count or speak again.
            EXPECT_THAT(visit.takeHeard(), IsEmpty()) << item.name;
        }
    }
}

TEST(FiveAsteroids, TheBannerAsksForTheColourAgainAfterEachHit)
{
    Visit visit{"ShootTheAsteroidColors_3"};
    const Clip text = visit["question/que"];
    visit.child.wait(1s);
    EXPECT_EQ(visit.child.read(text), "Shoot the green asteroid");
    visit.child.tap(awaitAsteroid(visit));
    // Right after the hit the banner is short of its last frame, which means it is playing again;
    // a second later it must have come to rest there.
    EXPECT_LT(visit["question"].frame(), visit["question"].frameCount());
    visit.child.wait(1s);
    EXPECT_EQ(visit["question"].frame(), visit["question"].frameCount());
    EXPECT_EQ(visit.child.read(text), "Shoot the green asteroid");
}

/// One at once and one every 2250 ms, each on one of the four lanes, which lie lower for the letters.
TEST(FiveAsteroids, OneSetsOffEveryTwoAndAQuarterSecondsOnOneOfFourLanes)
{
    // `top` is the height of the highest lane as a share of the screen, and the lanes are a sixth
    // of the screen apart. At a height of 768 the letters fly at 256, 384, 512 and 640, the
    // colours at 192, 320, 448 and 576.
    for (const auto& [name, top] : {std::pair{"ShootTheAsteroid_5", 1.0 / 3}, {"ShootTheAsteroidColors_2", 1.0 / 4}}) {
        for (const Size size : {Size{1024, 768}, Size{1600, 720}}) {
            Visit visit{name, {.size = size}};
            const double h = size.height;
            std::set<int> lanes;
            for (int launch = 0; launch < 8; ++launch) {
                // Waits until a moment counted from the start, so that the second wait in this
                // loop does not add up over the launches. Launch 3 is looked at after 3 * 2250 +
                // 50 = 6800 ms.
                visit.child.wait(launch * 2250ms + 50ms - visit.elapsed());
                std::vector<Clip> entering = flying(visit);
                // 50 ms after its launch an asteroid has not yet crossed the right edge, while the
                // earlier ones have, so only the new one is left.
                std::erase_if(entering, [&](const Clip& it) { return it.x() < size.width; });
                ASSERT_THAT(entering, SizeIs(1)) << name << launch;
                // Turns the height into a lane number: for letters at 768, y = 512 gives (512 -
                // 256) / 128 = 2. A result that is not whole means the asteroid flies between
                // lanes.
                const double lane = (entering[0].y() - top * h) / (h / 6);
                EXPECT_NEAR(lane, std::round(lane), 0.01) << name;
                lanes.insert(int(std::round(lane)));
                visit.child.wait(1100ms);
                // Midway between two launches nothing may wait beyond the right edge, which rules
                // out an extra launch in between.
                EXPECT_TRUE(std::ranges::none_of(flying(visit), [&](const Clip& it) { return it.x() > size.width; }));
            }
            EXPECT_THAT(lanes, Each(AllOf(Ge(0), Le(3)))) << name;
            // A game that used a single lane would pass the checks above, so eight launches must
            // show at least two.
            EXPECT_GE(lanes.size(), 2U) << name;
        }
    }
}

TEST(FiveAsteroids, NoAsteroidPassesUnderTheButtonsOrTheBanner)
{
    for (const char* name : {"ShootTheAsteroid_1", "ShootTheAsteroidColors_1"}) {
        for (const Size size : {Size{1024, 768}, Size{1600, 720}}) {
            Visit visit{name, {.size = size}};
            const Clip root = visit.stage().root();
            // Forty looks 250 ms apart follow ten seconds of flight, long enough for several
            // launches.
            for (int look = 0; look < 40; ++look) {
                visit.child.wait(250ms);
                for (const Clip& asteroid : flying(visit)) {
                    const Rect box = asteroid.rootBounds();
                    // y grows downwards, so the skip button limits the asteroids from below, the
                    // banner and the home button from above.
                    EXPECT_LT(box.bottom(), root["actSkip"].y()) << name;
                    EXPECT_GT(box.y, visit["question"].rootBounds().bottom()) << name;
                    EXPECT_GT(box.y, root["actHome"].rootBounds().bottom()) << name;
                }
            }
        }
    }
}

TEST(FiveAsteroids, TheFifthHitWinsAndLaterHitsOnlyCount)
{
    for (const auto& [name, voice, ending] :
         {std::tuple{"ShootTheAsteroid_2", "B_Voxa",
                     std::vector<std::string>{"Bravo!_Voxa", "BalloonBurst2", "Cheerkids1"}},
          {"ShootTheAsteroidColors_2", "red_Voxa", std::vector<std::string>{}}}) {
        Visit visit{name};
        ASSERT_TRUE(visit.playUntil([&] { return visit["victoryAnimation"].visible(); })) << name;
        EXPECT_EQ(visit.timesHeard("Sfx8"), 5) << name;
        EXPECT_EQ(visit.timesHeard(voice), 5) << name;
        std::vector<Clip> shrinking = flying(visit);
        // Keeps only asteroids that are well inside the screen, where a tap can reach them.
        std::erase_if(shrinking, [&](const Clip& it) { return it.x() > 900 || it.x() < 50; });
        visit.child.pause = 0ms;
        // Whether an asteroid is still in view when the fifth hit lands depends on the launches,
        // so the sixth hit is tried only if there is one.
        if (!shrinking.empty()) {
            visit.child.tap(shrinking.front());
            EXPECT_EQ(visit.timesHeard(voice), 6) << name;
        }
        // Empties the record, so that the sounds taken after the end are those of the ending
        // alone; this value itself is replaced below.
        std::vector<std::string> after = visit.takeHeard();
        visit.child.waitUntil([&] { return visit.finished(); }, 20s);
        EXPECT_TRUE(visit.finished()) << name;
        after = visit.takeHeard();
        // For the colours `ending` is empty, and any list is a superset of an empty one, so this
        // check binds only the letters.
        EXPECT_THAT(after, IsSupersetOf(ending)) << name;
        EXPECT_THAT(after, Not(Contains(HasSubstr("Sfx8")))) << name;
        EXPECT_THAT(flying(visit), IsEmpty()) << name;
        EXPECT_THAT(visit.problems(), IsEmpty()) << name;
    }
}

TEST(FiveAsteroids, LeavingDuringTheCelebrationRaisesNoEndEvent)
{
    for (const char* name : {"ShootTheAsteroid_3", "ShootTheAsteroidColors_3"}) {
        Visit visit{name};
        ASSERT_TRUE(visit.playUntil([&] { return visit["victoryAnimation"].visible(); })) << name;
        // Two seconds in, the celebration is still running, so leaving now comes before the end
        // event would.
        visit.child.wait(2s);
        visit.leave();
        EXPECT_FALSE(visit.finished()) << name;
        EXPECT_THAT(visit.problems(), IsEmpty()) << name;
    }
}

TEST(FiveAsteroids, ANumberOutsideTheLettersOrColoursStartsNothing)
{
    // There are 26 letters and four colours, so 27 and 5 are the first numbers above the ranges.
    startsOnlyWithin<ShootTheAsteroid>(26);
    startsOnlyWithin<ShootTheAsteroidColors>(4);
}

} // namespace
} // namespace zunto
