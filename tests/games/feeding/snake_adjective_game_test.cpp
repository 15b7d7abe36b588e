#include "games/feeding/contract.h"
#include "games/kit/names.h"
#include "games/kit/words/parts_of_speech.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <cmath>

namespace zunto {
namespace {

using namespace testing;
using namespace feeding::snake;

constexpr Duration frame = 1000ms / 24;

bool isAdjective(const std::string& word)
{
    return std::ranges::count(adjectiveWordList, word) > 0;
}

std::vector<Clip> fruitsOf(const Visit& visit, bool adjectives)
{
    std::vector<Clip> found = numberedChildren(visit.movie(), fruit);
    std::erase_if(found,
                  [&](const Clip& it) { return it.x() < 0 || isAdjective(it.field(fruitText).text()) != adjectives; });
    return found;
}

std::vector<Clip> body(const Visit& visit)
{
    std::vector<Clip> found = numberedChildren(visit.movie(), segment);
    std::erase_if(found, [](const Clip& it) { return it.x() < 0; });
    return found;
}

/// Holds a finger a little way from the head, so that it steers, once the snake has popped in.
void hold(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return !visit[tutorial].visible() || visit.elapsed() > 1500ms; }, 5s));
    const Point at = visit[head].position();
    visit.child.pressAt({at.x + 150, at.y});
}

/// Puts the fruit in the snake's mouth, and lets a frame pass.
void feed(Visit& visit, const Clip& food)
{
    food.moveTo(visit[head].position());
    visit.child.wait(frame);
}

TEST(SnakeAdjectiveGame, TheHeadTurnsAndCrawlsOnlyWhileTheFingerIsHeld)
{
    Visit visit{key};
    visit.child.wait(2s);
    const Clip snakeHead = visit[head];
    const Point start = snakeHead.position();
    // Straight to the right: the head, facing down, turns 15 degrees a frame towards -90, and crawls 0.02 H a frame
    // whichever way it faces.
    visit.child.pressAt({start.x + 300, start.y});
    visit.child.wait(frame);
    EXPECT_DOUBLE_EQ(snakeHead.rotation(), -15);
    EXPECT_NEAR(snakeHead.x() - start.x, 0.02 * 768, 0.01);
    visit.child.wait(10 * frame);
    EXPECT_DOUBLE_EQ(snakeHead.rotation(), -90);
    const std::vector<Clip> segments = body(visit);
    ASSERT_EQ(segments.size(), std::size_t(startLength));
    for (std::size_t k = 0; k < segments.size(); ++k)
        EXPECT_NEAR(distance(segments[k].position(), (k == 0 ? snakeHead : segments[k - 1]).position()), 0.05 * 768,
                    1e-6);
    visit.child.release();
    const Point stopped = snakeHead.position();
    visit.child.wait(500ms);
    EXPECT_EQ(snakeHead.position(), stopped);
}

/// Led onto the host's skip button, the head waits at its edge, and a release that falls on the button still stops
/// the snake.
TEST(SnakeAdjectiveGame, TheHeadStaysOffTheHostsButtonsAndStopsAtAReleaseOverThem)
{
    Visit visit{key};
    visit.child.wait(2s);
    const Clip skip = visit.stage().root()["actSkip"];
    ASSERT_TRUE(skip && skip.visible());
    const Clip snakeHead = visit[head];
    visit.child.pressAt({snakeHead.x() + 100, snakeHead.y()});
    visit.child.moveTo(skip.rootBounds().centre());
    for (int tick = 0; tick < 60; ++tick) {
        visit.child.wait(frame);
        EXPECT_FALSE(snakeHead.rootBounds().touches(skip.rootBounds())) << tick;
    }
    visit.child.moveTo({snakeHead.x() - 300, snakeHead.y() - 200});
    visit.child.wait(5 * frame);
    visit.child.moveTo(skip.rootBounds().centre());
    visit.child.release();
    const Point stopped = snakeHead.position();
    visit.child.wait(500ms);
    EXPECT_EQ(snakeHead.position(), stopped);
    EXPECT_FALSE(visit.over());
}

/// A noun turns the snake red and freezes it for half a second; a second noun, eaten after a new press within the
/// freeze, starts the half second again rather than leaving the first one's end to cut it short.
TEST(SnakeAdjectiveGame, ASecondNounWithinTheFreezeStartsItAgain)
{
    Visit visit{key};
    hold(visit);
    const std::vector<Clip> nouns = fruitsOf(visit, false);
    ASSERT_EQ(nouns.size(), 2U);
    feed(visit, nouns[0]);
    const Clip snakeHead = visit[head];
    EXPECT_EQ(snakeHead.frame(), Hurt);
    EXPECT_GT(snakeHead.tint().strength, 0);
    const Point frozen = snakeHead.position();
    visit.child.wait(300ms);
    EXPECT_EQ(snakeHead.position(), frozen);
    EXPECT_THAT(visit.heard(), Contains("UhohLady1"));

    visit.child.release();
    hold(visit);
    feed(visit, nouns[1]);
    visit.child.wait(350ms); // The first freeze would be over now.
    EXPECT_GT(snakeHead.tint().strength, 0);
    visit.child.wait(250ms);
    EXPECT_EQ(snakeHead.tint().strength, 0);
    EXPECT_EQ(snakeHead.frame(), Resting);
    EXPECT_EQ(body(visit).size(), std::size_t(startLength)); // Nouns count for nothing.
}

/// Two adjectives eaten a few frames apart: the second ripple ends the first, every segment shows at its own size,
/// and the question changes once.
TEST(SnakeAdjectiveGame, AnAdjectiveDuringARippleLeavesNoSegmentHiddenOrSwollen)
{
    Visit visit{key};
    hold(visit);
    const std::vector<Clip> adjectives = fruitsOf(visit, true);
    ASSERT_EQ(adjectives.size(), 2U);
    const std::string first = adjectives[0].field(fruitText).text();
    feed(visit, adjectives[0]);
    EXPECT_THAT(visit.heard(), Contains(first + "_Voxa"));
    visit.child.wait(4 * frame);
    feed(visit, adjectives[1]);
    visit.child.wait(3s);
    const std::vector<Clip> segments = body(visit);
    ASSERT_EQ(segments.size(), std::size_t(startLength + 2));
    for (const Clip& it : segments) {
        EXPECT_TRUE(it.visible()) << it.name();
        EXPECT_NEAR(it.height(), 0.05 * 768, 0.5) << it.name();
    }
    EXPECT_EQ(visit.timesHeard("SfxBeep3"), 2); // The first question's, and the second's.
    EXPECT_EQ(fruitsOf(visit, true).size(), 2U);
    EXPECT_EQ(fruitsOf(visit, false).size(), 2U);
}

/// On a square screen no place is free of the head's half-screen circle: the fruits still come, where they are
/// farthest from the head and each other, and play goes on.
TEST(SnakeAdjectiveGame, AScreenWithoutAFreePlaceStillDealsTheFruits)
{
    Visit visit{key, {.size = {700, 700}}};
    visit.child.wait(1s);
    const std::vector<Clip> all = numberedChildren(visit.movie(), fruit);
    EXPECT_THAT(all, Each(Property(&Clip::x, Gt(0))));
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b)
            EXPECT_GT(distance(all[a].position(), all[b].position()), 0.1 * 700);
}

/// Six adjectives, two to a question, grow the body from five segments to eleven; the fifth leaves the snake still
/// under a held finger until its ripple ends, and the sixth brings the confetti and the end, once. New fruits never
/// stand near the head or each other, on a screen wide enough to have room for them.
TEST(SnakeAdjectiveGame, TheSixthAdjectiveEndsTheVisitWithElevenSegments)
{
    constexpr double H = 720;
    Visit visit{key, {.size = {1280, 720}}};
    visit.child.wait(1500ms); // The snake pops in.
    for (int eaten = 1; eaten <= adjectivesToWin; ++eaten) {
        if (eaten % 2 == 1) {
            const std::vector<Clip> all = numberedChildren(visit.movie(), fruit);
            for (std::size_t a = 0; a < all.size(); ++a) {
                EXPECT_GE(distance(all[a].position(), visit[head].position()), 0.5 * H) << eaten;
                for (std::size_t b = a + 1; b < all.size(); ++b)
                    EXPECT_GE(distance(all[a].position(), all[b].position()), 0.25 * H) << eaten;
            }
        }
        hold(visit);
        const std::vector<Clip> adjectives = fruitsOf(visit, true);
        ASSERT_FALSE(adjectives.empty()) << eaten;
        feed(visit, adjectives.front());
        EXPECT_EQ(body(visit).size(), std::size_t(startLength + eaten));
        if (eaten == 5) {
            const Point still = visit[head].position();
            visit.child.wait(5 * frame);
            EXPECT_EQ(visit[head].position(), still);
        }
        if (eaten < adjectivesToWin) {
            visit.child.release();
            visit.child.wait(2s); // The ripple runs down the body.
            EXPECT_FALSE(visit[confetti].visible());
        }
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[confetti].visible(); }, 10s));
    EXPECT_TRUE(visit[dimmer].visible());
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }, 20s));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
