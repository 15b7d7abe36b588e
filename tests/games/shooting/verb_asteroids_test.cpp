/*
 * Plays the asteroid game in which verbs are to be shot and nouns left alone, and checks its
 * launches, beam, marks, clearances and moving background. `isVerb` judges an asteroid by the
 * number of its clip, and `awaitAsteroid` uses it to find a target of the wanted kind within
 * reach. Sounds are compared as whole ordered lists, so `takeHeard` has to empty the record before
 * the action under test.
 */
#include "games/kit/names.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;

constexpr std::string_view game = "RocketAstroidVerbGame";

bool isVerb(const Clip& asteroid)
{
    // Asteroids numbered up to 5 carry verbs and those from 6 on nouns, so the word itself need
    // not be read.
    return numberOf(asteroid) <= 5;
}

std::vector<Clip> flying(const Visit& visit)
{
    std::vector<Clip> asteroids = numberedChildren(visit.movie(), "star");
    std::erase_if(asteroids, [](const Clip& asteroid) { return !asteroid.visible(); });
    // Asteroids come in from the right, so after sorting by x the last one is the newest; the test
    // of the pairs relies on this through `back()`.
    std::ranges::sort(asteroids, {}, &Clip::x);
    return asteroids;
}

/// Waits until an asteroid of that kind is well on the screen.
Clip awaitAsteroid(Visit& visit, bool verb)
{
    Clip found;
    visit.child.waitUntil([&] {
        for (const Clip& asteroid : flying(visit)) {
            if (isVerb(asteroid) == verb && asteroid.x() > 500 && asteroid.x() < 850)
                found = asteroid;
        }
        return bool(found);
    });
    return found;
}

TEST(VerbAsteroids, ALoneVerbIsFollowedByPairsOfNounAndVerbInOppositeLanes)
{
    Visit visit{game};
    // No time has been waited yet, so the lone verb must be there from the start.
    EXPECT_THAT(flying(visit), ElementsAre(Truly(isVerb)));
    for (int pair = 1; pair <= 12; ++pair) {
        // Counted from the start of the visit, so delays do not add up. Pair 2 is looked at after
        // 7650 ms, when its noun is the newest, and again 100 ms later, when its verb has come in
        // behind it.
        visit.child.wait(pair * 3500ms + 650ms - visit.elapsed());
        const Clip noun = flying(visit).back();
        visit.child.wait(100ms);
        const Clip verb = flying(visit).back();
        EXPECT_TRUE(!isVerb(noun) && isVerb(verb)) << pair;
        EXPECT_GT(std::abs(noun.y() - verb.y()), 300) << pair;
    }
}

TEST(VerbAsteroids, TheBeamReachesAVerbWhichBurstsAndIsSpoken)
{
    Visit visit{game};
    const Clip verb = awaitAsteroid(visit, true);
    const std::string word = visit.child.read(verb);
    visit.takeHeard();
    visit.child.pause = 0ms;
    visit.child.tap(verb);
    // The list must match exactly and in this order: shot, word, chime.
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx8", word + "_Voxa", "SfxWindChime4"));
    EXPECT_FALSE(verb.visible());
    EXPECT_EQ(visit.child.read(visit["blast"]), word);
    EXPECT_EQ(visit["blast/num"].frame(), verb["num"].frame());
    const Clip light = visit["light"];
    // The right end of the beam, carried from its own coordinates to the root, must fall within
    // one unit of the verb, which tests its angle and its length together.
    EXPECT_LT(distance(light.toRoot({light.boundsIn(light).right(), 0}), verb.position()), 1);

    visit.child.wait(2s);
    EXPECT_FALSE(light.visible() || visit["blast"].visible());
}

TEST(VerbAsteroids, ANounIsMarkedForHalfASecondAndDoesNotCountTowardsTheTen)
{
    Visit visit{game};
    const Clip noun = awaitAsteroid(visit, false);
    visit.takeHeard();
    visit.child.pause = 0ms;
    visit.child.tap(noun);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("SfxComputerError3"));
    // The mark must still show after 400 ms and be gone after 550 ms, which brackets the half
    // second.
    visit.child.wait(400ms);
    EXPECT_TRUE(noun["wrongAnim"].showing());
    visit.child.wait(150ms);
    EXPECT_TRUE(noun.visible() && !noun["wrongAnim"].visible());

    ASSERT_TRUE(visit.playUntil([&] { return visit["victoryAnimation"].visible(); }));
    // The noun tapped above made no "Sfx8", and ten more hits were still needed to win.
    EXPECT_EQ(visit.timesHeard("Sfx8"), 10);
    visit.takeHeard();
    visit.child.wait(2500ms);
    EXPECT_THAT(flying(visit), IsEmpty());
    EXPECT_THAT(visit.takeHeard(), ElementsAre("wonderful_Voxa", "BalloonBurst2", "Cheerkids1"));
}

TEST(VerbAsteroids, NoAsteroidPassesUnderTheSkipButtonOrTheBanner)
{
    for (const Size size : {Size{1024, 768}, Size{1600, 720}}) {
        Visit visit{game, {.size = size}};
        visit.child.wait(5s); // A pair is in flight, one in each lane.
        for (const Clip& asteroid : flying(visit)) {
            EXPECT_LT(asteroid.bounds().bottom(), visit.stage().root()["actSkip"].y());
            EXPECT_GT(asteroid.bounds().y, visit["question"].bounds().bottom());
        }
    }
}

TEST(VerbAsteroids, SpaceNeverRunsOut)
{
    Visit visit{game, {.size = {1600, 720}}};
    const std::vector<Clip> strips = numberedChildren(visit.movie(), "bg");
    for (int second = 0; second < 80; ++second) {
        visit.child.wait(1s);
        // The left edge, the middle and the right edge of the screen must each lie in some strip,
        // so a gap is noticed wherever the strips have moved to at that second.
        for (const double x : {0, 800, 1600})
            ASSERT_TRUE(std::ranges::any_of(strips, [&](const Clip& strip) { return strip.hitsBox({x, 1}); }))
                << second;
    }
}

} // namespace
} // namespace zunto
