/*
 * Answers odd-one-out games set by set and checks that no set returns, that wrong pictures do no
 * harm and that the ending keeps its times. The helpers find the set on show and a wrong picture
 * in it by parts of their names, so the tests work whatever order the sets come in. Names already
 * seen go into a std::set, whose insert reports a repeat. OddOut is played by its own rules: there
 * wrong taps sound, and a finished set fades before the next.
 */
#include "games/activities/contract.h"
#include "tests/games/activities/another_run.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using namespace testing;
namespace odd = activities::odd;

/// The one set that shows, if one does.
Clip shownSet(const Clip& content)
{
    // With no visible set the result is an empty clip, which tests as false; the tests use that to
    // stop early or to prove that the sets have run out.
    for (const Clip& set : content.childrenContaining(odd::set))
        if (set.visible())
            return set;
    return {};
}

// Goes through the children with an underscore in their names and returns the first whose name
// lacks the marker of the right picture. If there is none, the clip returned is empty.
Clip wrongPicture(const Clip& set)
{
    for (const Clip& picture : set.childrenContaining("_"))
        if (!picture.name().contains(odd::right))
            return picture;
    return {};
}

TEST(OddOneOut, EachSetComesOnceAndOnlyTheFirstShowsTheHint)
{
    Visit visit{"bus_odd"};
    const Clip content = visit[activities::content];
    std::set<std::string> shown;
    for (int answer = 1; answer <= 4; ++answer) {
        const Clip set = shownSet(content);
        ASSERT_TRUE(set) << answer;
        // The second member of the insert result is false when the name was there before, so a
        // returning set fails here and is named.
        EXPECT_TRUE(shown.insert(set.name()).second) << set.name() << " came again";
        EXPECT_EQ(set[odd::hint].visible(), answer == 1) << answer;

        // A wrong picture is silent and changes nothing.
        visit.takeHeard();
        visit.child.tap(wrongPicture(set));
        EXPECT_THAT(visit.takeHeard(), IsEmpty());
        EXPECT_EQ(shownSet(content), set);

        // The right answer hides its set at once, and the next round of the loop looks up
        // whichever set has taken its place.
        visit.child.tap(set.childrenContaining(odd::right)[0]);
        EXPECT_THAT(visit.takeHeard(), ElementsAre("odd one found"));
        EXPECT_FALSE(set.visible());
    }
}

TEST(OddOneOut, TheWordComesOverTheMusicAndTheEndScreenSilencesIt)
{
    struct Case {
        const char* item;
        const char* word;
        int answers;
        bool finale;
    };
    // The two items differ in the number of answers and in whether a closing picture exists, so
    // the same steps cover an ending with it and one without.
    for (const auto& [item, word, answers, finale] :
         {Case{"bus_odd", "bus", 4, true}, Case{"horse_odd", "horse", 3, false}}) {
        Visit visit{item};
        const Clip content = visit[activities::content];
        std::set<std::string> shown;
        for (int answer = 1; answer <= answers; ++answer) {
            const Clip set = shownSet(content);
            ASSERT_TRUE(set) << item;
            shown.insert(set.name());
            visit.child.tap(set.childrenContaining(odd::right)[0]);
        }
        // From the sound of the last answer, which is what the child heard last.
        const Duration last = visit.device.audio.played().back().startedAt;
        // Once the count is reached no further set may appear, even if the movie holds more of
        // them than the count.
        EXPECT_FALSE(shownSet(content)) << item << ": a set beyond the count shows";
        EXPECT_EQ(std::ssize(shown), answers);
        // The find comes first so that a movie without the closing clip counts as having no
        // finale, rather than being asked whether that clip is visible.
        EXPECT_EQ(bool(content.find(odd::finished)) && content[odd::finished].visible(), finale) << item;
        EXPECT_FALSE(visit.stage().root()["actHome"].visible());

        ASSERT_TRUE(visit.device.runUntil([&] { return visit.timesHeard(word) > 0; }));
        EXPECT_EQ(visit.stage().now() - last, 700ms) << item;
        EXPECT_TRUE(visit.sounding("Rhyme * BG")) << item;
        // The music plays under the word, which starts at 700 ms; the cover comes at 2600 ms, 1900
        // ms after the word, and by then both are silent.
        ASSERT_TRUE(visit.device.runUntil([&] { return visit["cover"].visible(); }));
        EXPECT_EQ(visit.stage().now() - last, 2600ms) << item;
        EXPECT_FALSE(visit.sounding("Rhyme * BG")) << item;
        EXPECT_FALSE(visit.sounding(word)) << item;
        EXPECT_THAT(visit.problems(), IsEmpty()) << item;
    }
}

TEST(OddOneOut, AskedForMoreAnswersThanItHasSetsItWaitsForBackOrSkip)
{
    Visit visit{"mouse_odd"};
    Stage& stage = visit.stage();
    // Five answers are asked for but only four sets can be given, so the count is never reached.
    const AnotherRun run{visit, odd::key, "mouse", 5, {"mouse", "odd one found"}};
    const Clip movie = run.movie;
    const Clip content = movie[activities::content];
    for (int answer = 1; answer <= 4; ++answer) {
        const Clip set = shownSet(content);
        ASSERT_TRUE(set) << answer;
        visit.child.tap(set.childrenContaining(odd::right)[0]);
    }
    // Four seconds is longer than the 2600 ms the other items need to bring their cover, so a
    // hidden cover here means that the game waits and is not just late.
    visit.child.wait(4s);
    EXPECT_FALSE(shownSet(content));
    EXPECT_FALSE(movie["cover"].visible());
    EXPECT_THAT(stage.takeProblems(), IsEmpty());
}

TEST(OddOut, EverySetComesOnceWithItsPicturesDealtAnewAndTheTurtleEndsEach)
{
    namespace water = odd::water;
    Visit visit{"OddOut"};
    const Clip act = visit["mainAct"];
    std::set<std::string> played;
    // The size grows only with names not seen before, so the loop ends after four different sets.
    while (played.size() < 4) {
        Clip set;
        // Visibility alone does not tell which set is in play, so the odd picture must also have
        // some alpha left; a finished set fades that to zero.
        for (const Clip& each : act.childrenContaining(odd::set))
            if (each.visible() && each[water::odd].alpha() > 0)
                set = each;
        ASSERT_TRUE(set);
        EXPECT_TRUE(played.insert(set.name()).second) << set.name() << " came again";
        visit.takeHeard();
        // Takes the last child unless that is the odd one, and then the first. With two or more
        // pictures in a set, the result is sure to be a wrong one.
        const Clip wrong =
            set.childAt(set.childCount() - 1) == set[water::odd] ? set.childAt(0) : set.childAt(set.childCount() - 1);
        // Tapped twice, as a wrong picture must go on answering and neither tap may end the set.
        for (int tap = 0; tap < 2; ++tap)
            visit.device.tap(wrong.rootBounds().centre());
        EXPECT_THAT(visit.takeHeard(), ElementsAre("Wrong", "Wrong"));
        visit.device.tap(set[water::odd].rootBounds().centre());
        EXPECT_THAT(visit.takeHeard(), ElementsAre("turtle_Voxa", "SfxWindChime4"));
        visit.device.tap(wrong.rootBounds().centre());
        EXPECT_THAT(visit.takeHeard(), IsEmpty()) << "the set is over";
        // The set counts as gone when its odd picture has faded out, and one more frame runs
        // before the next set is looked for.
        ASSERT_TRUE(visit.device.runUntil([&] { return set[water::odd].alpha() <= 0; }, 2s));
        visit.device.runFrames(1);
    }
    ASSERT_TRUE(visit.device.runUntil([&] { return visit.finished(); }, 10s));
    EXPECT_EQ(visit.timesHeard("*_Voxa"), 5) << "the instruction and four turtles, and no praise";
    EXPECT_THAT(visit.problems(), IsEmpty());
}

} // namespace
} // namespace zunto
