/*
 * Shoots at bubbles in the word and letter archery games and checks what the arrow meets and how
 * the archer answers. The archer's label serves as the state to wait on: a new shot needs idle,
 * and a shot ends in right or wrong, with success closing the word game. Two of the word tests
 * stack bubbles under the bow and let the arrow drop, which fixes what it meets first, while the
 * letter tests tap bubbles where they stand. Frame 1 means a whole bubble, and a later frame one
 * that has been hit.
 */
#include "games/kit/names.h"
#include "games/kit/words/sight_words.h"
#include "games/shooting/contract.h"
#include "games/shooting/shoot_the_letters.h"
#include "tests/games/shooting/starts_only_within.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using namespace testing;
using namespace shooting::archery;

// The word tests rely on this height: the drag for a full pull is worked out from it.
constexpr Size screen{1280, 720};

std::string wordOn(const Clip& bubble)
{
    return bubble[bubbleCard][bubbleInner].field(bubbleText).text();
}

// Gives the first match, or an empty clip when no bubble carries the word.
Clip bubbleWith(const Visit& visit, std::string_view word)
{
    for (const Clip& it : visit.movie().childrenContaining(bubble))
        if (wordOn(it) == word)
            return it;
    return {};
}

std::string asked(const Visit& visit)
{
    const std::string text = visit[question].field(questionText).text();
    // Takes what follows the last space, so "Find the word cat" gives "cat". Without a space rfind
    // returns npos, and adding 1 wraps to 0, which keeps the whole text.
    return text.substr(text.rfind(' ') + 1);
}

/// A shot without a pull drops from the bow; what lies under it is met.
void dropOnto(Visit& visit, const std::vector<Clip>& below)
{
    const Point bowAt = visit[player][bow].toRoot();
    double y = bowAt.y + 40;
    // Stacks the bubbles in the order given, so the first is met first. With the bow at y 100 and
    // bubbles 60 high, the first is placed at 170 and covers 140 to 200, and the next starts at
    // 204, leaving a gap of 4.
    for (const Clip& it : below) {
        it.moveTo({bowAt.x, y + it.height() / 2});
        y += it.height() + 4;
    }
    // Comes last, as the bubbles must be in place before the arrow is let go.
    visit.child.tapAt(bowAt);
}

void awaitReady(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[player].label() == idle; }, 10s));
}

/// The arrow flies away from the drag, between level and 0.9 upwards, and a short drag already draws it fully.
TEST(WordArchery, TheDragSetsTheAngleAndThePull)
{
    Visit visit{words::key, {.size = screen}};
    visit.child.pause = 0ms;
    const Point from = visit[player][bow].toRoot();
    struct Case {
        Point drag;
        int frame;
        double degrees;
    };
    // At a height of 720 this is about 34.7 units.
    const double full = 25000.0 / screen.height;
    // Negative degrees point upwards. The first two drags would aim below level and back over the
    // archer, so they are held at 0 and at 0.9 radians, about 51.6 degrees. The third lies inside
    // the range and gives its true 45. The last pulls 20 of 34.7 units, about 0.58 of the full
    // draw, hence frame 58.
    for (const auto& [drag, frame, degrees] : std::vector<Case>{
             {{full, -full}, 100, 0},
             {{full, full}, 100, -0.9 * 180 / 3.14159265},
             {{-full, full}, 100, -45},
             {{-20, 0}, 58, 0},
         }) {
        visit.child.pressAt(from);
        visit.child.moveTo(from + drag);
        EXPECT_EQ(visit[player][bow].frame(), frame) << drag.x << "," << drag.y;
        EXPECT_NEAR(visit[player][bow].rotation(), degrees, 0.1) << drag.x << "," << drag.y;
        EXPECT_EQ(visit[player].label(), aiming);
        // Let go back where it began, which the last move does not see: the shot is the last aim.
        visit.child.release();
        // The next press has to find the archer idle again.
        awaitReady(visit);
    }
    EXPECT_EQ(visit.timesHeard(words::rightSound), 0);
}

/// The first bubble that the arrow meets decides the shot; a later turn's word is wrong, speaks its word and is
/// whole again afterwards. A touch during the instruction cuts it short.
TEST(WordArchery, OnlyTheFirstBubbleMetCountsAndAWrongOneComesBack)
{
    Visit visit{words::key, {.size = screen}};
    visit.child.pause = 0ms;
    const std::string target = asked(visit);
    std::vector<Clip> others = visit.movie().childrenContaining(bubble);
    std::erase_if(others, [&](const Clip& it) { return wordOn(it) == target; });
    const std::string wrongWord = wordOn(others[0]);
    visit.takeHeard();
    // The target lies directly beneath the wrong bubble, so an arrow that went on after its first
    // hit would reach it too.
    dropOnto(visit, {others[0], bubbleWith(visit, target)});
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[player].label() == wrong; }));
    EXPECT_EQ(bubbleWith(visit, target).frame(), 1) << "met second";
    const std::vector<std::string> heard = visit.takeHeard();
    EXPECT_THAT(heard, IsSupersetOf({wrongWord, std::string{words::pop}, std::string{words::wrongSound}}));
    awaitReady(visit);
    EXPECT_EQ(others[0].frame(), 1);
    EXPECT_EQ(wordOn(others[0]), wrongWord);
    // The list was emptied when the archer turned to wrong, so this covers only what came after.
    // An instruction still running would have spoken the target here.
    EXPECT_THAT(visit.takeHeard(), Not(Contains(target))) << "the touch cut the instruction";
    EXPECT_EQ(asked(visit), target);
}

TEST(WordArchery, ThreeRightShotsScoreFiveEachAndTheSuccessEndsTheGame)
{
    Visit visit{words::key, {.size = screen}};
    visit.child.pause = 0ms;
    for (const int score : {5, 10, 15}) {
        // Counted before each shot. Bubbles already hit no longer have a positive x, so the counts
        // run 3, 2, 1 as the score to come goes 5, 10, 15.
        const int left = int(std::ranges::count_if(visit.movie().childrenContaining(bubble),
                                                   [&](const Clip& it) { return it.x() > 0; }));
        EXPECT_EQ(left, 4 - score / 5);
        // The target is read again each time, since every right shot brings a new question.
        dropOnto(visit, {bubbleWith(visit, asked(visit))});
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit[player].label() == right; }));
        EXPECT_EQ(visit[words::score].field(words::scoreText).text(), "Score : " + std::to_string(score));
        // After the third hit the archer goes on to success, not back to idle, and waiting for
        // idle would run out of time.
        if (score < 15)
            awaitReady(visit);
    }
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit[player].label() == success; }));
    EXPECT_FALSE(visit.finished());
    EXPECT_THAT(visit.takeHeard(), IsSupersetOf({words::successSound, words::win}));
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(LetterArchery, TheTwoOtherLettersLieWithinTwoPlacesOfTheTarget)
{
    // The number is the letter's place in the alphabet. Number 13 is M, so K to O are allowed,
    // while 1 and 26 are cut off at the ends of the alphabet.
    for (const auto& [number, letters] : std::vector<std::pair<int, std::set<std::string>>>{
             {1, {"A", "B", "C"}}, {26, {"X", "Y", "Z"}}, {2, {"A", "B", "C", "D"}}, {13, {"K", "L", "M", "N", "O"}}}) {
        Visit visit{fmt::format("{}_{}", letters::key, number), {.size = screen}};
        std::set<std::string> shown;
        for (const Clip& it : visit.movie().childrenContaining(bubble))
            shown.insert(wordOn(it));
        // A set drops repeats, so a size of three also proves that the letters differ.
        EXPECT_EQ(shown.size(), 3U) << number;
        EXPECT_THAT(shown, Each(AnyOfArray(std::vector(letters.begin(), letters.end())))) << number;
        // The set is sorted, so the target's place in it is known: first for A, second for B,
        // third for M and Z.
        EXPECT_EQ(asked(visit), *std::next(letters.begin(), number == 1 ? 0 : number == 26 ? 2 : number == 2 ? 1 : 2));
    }
}

/// Whatever the shape of the screen, the arrow meets the bubble that was tapped. From 4:3 to 20:9 the movie's archer
/// and bubbles are such that the fixed angle of each slot already meets it.
TEST(LetterArchery, EveryBubbleThatIsTappedIsHitOnEveryScreen)
{
    // Angles in radians, negative for upwards. Only the middle slot depends on the shape of the
    // screen: -0.21 at 1280x720 with its aspect of 1.78, -0.12 at 1024x768 with 1.33.
    const auto tableAngle = [](std::string_view name, double aspect) {
        return name == "opt1" ? -0.65 : name == "opt3" ? -0.42 : aspect > 1.5 ? -0.21 : -0.12;
    };
    for (const Size size : {Size{1024, 768}, Size{1000, 800}, Size{1280, 720}, Size{1600, 720}, Size{2400, 1000}}) {
        Visit visit{fmt::format("{}_5", letters::key), {.size = size}};
        visit.child.pause = 0ms;
        const double aspect = double(size.width) / size.height;
        for (const char* name : {"opt1", "opt2", "opt3"}) {
            awaitReady(visit);
            const Clip tapped = visit[name];
            visit.child.tapAt(tapped.rootBounds().centre());
            // The aspects 1.25 and 2.4 fall outside, and there only the hit itself is checked. The
            // limits are set slightly wide to let in 1.333 and 2.222.
            if (aspect > 1.33 && aspect < 2.23) {
                EXPECT_NEAR(visit[player][bow].rotation(), tableAngle(name, aspect) * 180 / 3.14159265, 0.01)
                    << size.width << "x" << size.height << " " << name;
            }
            const Clip other = visit[std::string_view{name} == "opt2" ? "opt1" : "opt2"];
            // A second tap must not turn an arrow that is already on its way.
            visit.child.tapAt(other.rootBounds().centre()); // While the arrow flies.
            Clip met;
            ASSERT_TRUE(visit.child.waitUntil([&] {
                for (const Clip& it : visit.movie().childrenContaining(bubble))
                    if (it.frame() > 1)
                        met = it;
                // A wrong answer with no bubble hit also ends the wait. The clip is then still
                // empty, so the comparison below fails at once instead of running into the time
                // limit.
                return met || visit[player].label() == wrong;
            }));
            EXPECT_EQ(met, tapped) << size.width << "x" << size.height << " " << name;
            awaitReady(visit);
        }
    }
}

/// The bow's release may send the archer to waiting during the flight only: a bow that comes to its end while the
/// archer answers changes nothing.
TEST(LetterArchery, TheBowCannotSendTheArcherBackToWaitingDuringAnAnswer)
{
    // The bubbles show different letters, so at most one of these two shots can be right and a
    // wrong answer is always among those tried.
    for (const char* name : {"opt1", "opt2"}) {
        Visit visit{fmt::format("{}_5", letters::key), {.size = screen}};
        visit.child.pause = 0ms;
        awaitReady(visit);
        visit.child.tapAt(visit[name].rootBounds().centre());
        visit[player][bow].stop(); // Held before its end, for as long as the arrow flies.
        ASSERT_TRUE(visit.child.waitUntil([&] {
            const std::string_view label = visit[player].label();
            return label == right || label == wrong;
        }));
        // Copied into a string, to be compared with the label after the bow has run on.
        const std::string answer{visit[player].label()};
        const Clip bowClip = visit[player][bow];
        // Starts just short of the last frame, so the bow reaches its end within the wait below,
        // while the archer is still answering.
        bowClip.gotoAndPlay(bowClip.frameCount() - 1);
        visit.child.wait(100ms);
        EXPECT_EQ(visit[player].label(), answer) << name;
        awaitReady(visit);
    }
}

TEST(LetterArchery, TheThirdHitCheersTwiceAndEndsWithTheConfetti)
{
    Visit visit{fmt::format("{}_7", letters::key), {.size = screen}};
    ASSERT_TRUE(visit.playUntil([&] { return visit[letters::confetti].visible(); }));
    EXPECT_EQ(visit.timesHeard("SfxWindChime1"), 3);
    // The first cheer has sounded by the time the confetti shows; the second comes before the game
    // finishes.
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
    EXPECT_TRUE(visit[letters::dimmer].visible());
    EXPECT_FALSE(visit.finished());
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.finished(); }));
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 2);
    EXPECT_EQ(visit.timesHeard("BalloonBurst2"), 1);
}

TEST(LetterArchery, ANumberOutsideTheLettersStartsNothing)
{
    // The numbers run from 1 for A to 26 for Z.
    startsOnlyWithin<ShootTheLetters>(26);
}

} // namespace
} // namespace zunto
