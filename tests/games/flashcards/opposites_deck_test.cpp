/*
 * Plays the adjectives deck at measured times, taps on the way, and checks which words were heard
 * and which clips are in sight. The shown card's key holds both of its words, and the helpers turn
 * it into the expected sounds and the name of the card's clip. Sounds pile up in the visit until
 * takeHeard collects them, so the tests empty it just before the stretch they judge.
 */
#include "tests/games/flashcards/deck_visit.h"

#include "runtime/movie/movie.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace zunto {
namespace {

using namespace testing;

/// The two words of the card on show.
std::pair<std::string, std::string> wordsShown(const Visit& visit)
{
    const std::string key = wordShown(visit);
    const std::size_t plus = key.find('+');
    // For "big+small" this gives "big" and "small". Without a plus, npos + 1 wraps to 0 and both
    // halves are the whole key.
    return {key.substr(0, plus), key.substr(plus + 1)};
}

Clip side(const Visit& visit, std::string_view picture)
{
    return visit["fruit" + wordShown(visit)][picture];
}

TEST(FlashCardAdjectives, EachCardSaysOneSideThenTheOtherAndTheDeckMovesOnEverySixAndAHalfSeconds)
{
    Visit visit{"FlashCardAdjectives"};
    const auto [first, second] = wordsShown(visit);
    visit.takeHeard();
    visit.child.wait(300ms);
    EXPECT_THAT(visit.takeHeard(), ElementsAre(first));
    EXPECT_FALSE(side(visit, "o2").visible());
    EXPECT_FALSE(visit["nameText/t2"].visible());

    visit.child.wait(1300ms);
    EXPECT_THAT(visit.takeHeard(), ElementsAre(second));
    EXPECT_TRUE(side(visit, "o2").visible());
    EXPECT_TRUE(visit["nameText/t2"].visible());

    const std::string key = wordShown(visit);
    std::vector<std::string> keys;
    for (const Duration at : {6400ms, 6600ms, 12900ms, 13100ms}) {
        // The times count from the start of the visit, so only the remainder is waited. The pairs
        // bracket 6.5 and 13 seconds.
        visit.child.wait(at - visit.elapsed());
        keys.push_back(wordShown(visit));
    }
    EXPECT_EQ(keys[0], key);
    EXPECT_NE(keys[1], key);
    EXPECT_EQ(keys[2], keys[1]);
    EXPECT_NE(keys[3], keys[2]);
    EXPECT_FALSE(visit.over());
}

TEST(FlashCardAdjectives, TheFirstWordAnswersAnyTapWithinItAndAllElseTheSecond)
{
    Visit visit{"FlashCardAdjectives"};
    visit.child.wait(2s);
    const auto [first, second] = wordsShown(visit);
    visit.takeHeard();
    touch(visit, "nameText/t1");
    touch(visit, "nameText/t2");
    visit.child.tapAt({visit.stage().size().width / 2, 40});
    EXPECT_THAT(visit.takeHeard(), ElementsAre(first, second, second));
}

TEST(FlashCardAdjectives, AMoveSilencesTheWordsOfTheCardThatGoes)
{
    Visit visit{"FlashCardAdjectives"};
    visit.child.wait(100ms);
    visit.takeHeard();
    touch(visit, "rightArrow"); // Before the first word.
    // Longer than the 300ms in which an untouched card says its first word, so a word left over
    // from the old card would be heard here.
    visit.child.wait(550ms);
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
    visit.child.wait(300ms);
    EXPECT_THAT(visit.takeHeard(), ElementsAre(wordsShown(visit).first));

    // Taken before the tap, because afterwards the key names the next card.
    const Clip going = visit["fruit" + wordShown(visit)];
    visit.child.wait(200ms);
    touch(visit, "rightArrow"); // Before the second half.
    visit.child.wait(400ms);
    EXPECT_FALSE(going["o2"].visible());
    EXPECT_FALSE(visit["nameText/t2"].visible());
    EXPECT_THAT(visit.takeHeard(), IsEmpty());
}

TEST(FlashCardAdjectives, ATimerDueDuringAnArrowsMoveWaitsForTheNextCard)
{
    Visit visit{"FlashCardAdjectives"};
    visit.child.wait(5800ms);
    const std::string first = wordShown(visit);
    touch(visit, "rightArrow");
    visit.child.wait(600ms);
    const std::string second = wordShown(visit);
    EXPECT_NE(second, first);
    // The old card's change was due at 6.5 seconds; this reaches 12.2, so it would show if the tap
    // had left it running.
    visit.child.wait(5800ms);
    EXPECT_EQ(wordShown(visit), second);
    EXPECT_THAT(backgroundsShown(visit), ElementsAre("bg" + second));
}

TEST(FlashCardAdjectives, APictureTappedTwicePlaysOnceAndThenRestsOnItsFirstFrame)
{
    Visit visit{"FlashCardAdjectives"};
    visit.child.wait(600ms);
    const Clip picture = side(visit, "o1");
    visit.takeHeard();
    visit.child.tap(picture);
    visit.child.wait(300ms);
    visit.child.tap(picture);
    visit.child.wait(2500ms);
    EXPECT_EQ(picture.frame(), 1);
    // One play sounds each cue label once, so a second play would push the count above this.
    std::size_t cues = 0;
    for (const Label& label : picture.labels())
        cues += label.name.contains("PS_");
    EXPECT_EQ(
        std::ranges::count_if(visit.takeHeard(), [](const std::string& sound) { return sound.starts_with("tap "); }),
        cues);
}

} // namespace
} // namespace zunto
