/*
 * Tests the game in which balloons are popped in the order of a word's letters, and the function
 * that adds decoy letters to word lists. The game tests take the word from the cloud's label, then
 * choose balloons by the letter they show, so they work for whatever word is drawn. They wait for
 * the first target to reach frame 2 before tapping, because earlier taps are ignored. Other tests
 * check which part of the word lists a level draws from.
 */
#include "games/balloons/find_the_target.h"
#include "games/kit/words/spelling.h"
#include "tests/games/balloons/second_start.h"
#include "tests/playtest/kit/visit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace zunto {
namespace {

std::vector<Clip> shownBalloons(const Visit& visit)
{
    std::vector<Clip> balloons;
    // Six places hold four letters and two decoys. A word of three letters fills five, and the
    // hidden one is skipped. The result keeps the order of the row.
    for (int k = 1; k <= 6; ++k)
        if (const Clip balloon = visit["Inside" + std::to_string(k)]; balloon.visible())
            balloons.push_back(balloon);
    return balloons;
}

std::string letterOn(const Clip& balloon)
{
    return balloon["Inside2"].field("balloonText").text();
}

TEST(SpellingBalloon, ALevelDrawsThreeDistinctWordsOfItsLengthFromItsRange)
{
    // low and high are positions in the word list, both included: the first level draws from 24 to
    // 46 and the second from 0 to 23.
    for (const auto& [item, list, low, high] :
         std::vector<std::tuple<std::string, std::vector<std::string_view>, int, int>>{
             {"spellingballoon_1", {spellingWordList3.begin(), spellingWordList3.end()}, 24, 46},
             {"spellingballoon_2", {spellingWordList4.begin(), spellingWordList4.end()}, 0, 23}}) {
        Visit visit{item};
        std::set<std::string> words;
        visit.onTurn = [&] {
            const std::string word{visit["cloud"].label()};
            // insert reports true only for a word not met before, so the balloons are counted once
            // a word and not on every turn.
            if (!word.empty() && words.insert(word).second) {
                // The balloons need time to appear. The word is already in the set by now, so a
                // turn taken during this run does not start the count again.
                visit.device.run(1200ms);
                EXPECT_EQ(shownBalloons(visit).size(), word.size() + 2) << word;
            }
        };
        ASSERT_TRUE(visit.playUntil([&] { return visit.finished(); }, 5min)) << item;
        visit.onTurn = nullptr;
        EXPECT_EQ(words.size(), 3U) << item;
        for (const std::string& word : words) {
            const auto at = std::ranges::find(list, word);
            // A word that is not in the list would turn into a position past its end, so the test
            // stops before comparing positions.
            ASSERT_NE(at, list.end()) << word;
            EXPECT_GE(at - list.begin(), low) << word;
            EXPECT_LE(at - list.begin(), high) << word;
        }
        EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1) << item;
        EXPECT_EQ(visit.timesHeard("stareffect"), 2) << item << ": no star after the last word";
    }
}

TEST(SpellingBalloon, TapsWaitForTheWordADecoyFliesOffAndALetterOutOfTurnShakes)
{
    Visit visit{"spellingballoon_2"};
    visit.device.run(1200ms);
    const std::string word{visit["cloud"].label()};
    std::vector<Clip> balloons = shownBalloons(visit);
    ASSERT_EQ(balloons.size(), 6U);
    visit.child.tap(balloons[0]);
    EXPECT_EQ(visit.timesHeard("balloonpop") + visit.timesHeard("balloonwrongtap"), 0) << "the word is still to come";
    // Frame 2 of the first box is the sign that the word has been given and taps now count.
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit["target1"].frame() == 2; }, 10s));

    // Returns the first balloon whose letter passes the test. The result of the search is used
    // unchecked, so a matching balloon must exist.
    const auto withLetter = [&](auto wanted) {
        return *std::ranges::find_if(balloons, [&](const Clip& b) { return wanted(letterOn(b)); });
    };
    // Each balloon shows a single letter, so one that cannot be found in the word is a decoy.
    const Clip decoy = withLetter([&](const std::string& l) { return word.find(l) == std::string::npos; });
    visit.child.tap(decoy);
    EXPECT_EQ(visit.timesHeard("balloonwrongtap"), 1);
    visit.device.run(2500ms);
    // y grows downwards, so a bottom edge below zero means the whole balloon is above the screen.
    EXPECT_LT(decoy.rootBounds().bottom(), 0) << "it has flown off";

    // A letter of the word other than its first: for tree, a balloon with r or e while t is due.
    const Clip outOfTurn =
        withLetter([&](const std::string& l) { return word.find(l) != std::string::npos && l[0] != word[0]; });
    const double x = outOfTurn.x();
    visit.child.tap(outOfTurn);
    EXPECT_EQ(visit.timesHeard("balloonwrongtap"), 2);
    EXPECT_NEAR(outOfTurn.x(), x, 1) << "it shook and came back";
    EXPECT_TRUE(outOfTurn.visible());
    const Clip first = withLetter([&](const std::string& l) { return l[0] == word[0]; });
    visit.child.tap(first);
    EXPECT_EQ(visit.timesHeard("balloonpop"), 1);
    // The pop is heard at once, but the letter shows in its box only after a while.
    visit.device.run(1s);
    EXPECT_EQ(visit["target1"].field("boxText").text(), std::string(1, word[0]));
}

TEST(SpellingBalloon, EitherBalloonOfARepeatedLetterIsRightAndTheOtherFillsTheNextBox)
{
    // The first seed whose first word doubles a letter, as tree, moon and door do.
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        Visit visit{"spellingballoon_2", {.seed = seed}};
        visit.device.run(1200ms);
        const std::string word{visit["cloud"].label()};
        // adjacent_find gives the end when no two neighbouring letters are equal, and the next
        // seed is tried.
        if (std::ranges::adjacent_find(word) == word.end())
            continue;
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit["target1"].frame() == 2; }, 10s));
        for (std::size_t k = 0; k < word.size(); ++k) {
            // Of the balloons that show the letter due, the last in the row.
            std::vector<Clip> due = shownBalloons(visit);
            // In tree the third letter leaves two balloons with e, and the later one is tapped.
            // The other must then fill the fourth box without a wrong-tap sound.
            std::erase_if(due, [&](const Clip& b) { return letterOn(b) != std::string(1, word[k]); });
            ASSERT_FALSE(due.empty()) << word << " at " << k;
            visit.child.tap(due.back());
            visit.device.run(600ms);
            EXPECT_EQ(visit["target" + std::to_string(k + 1)].field("boxText").text(), std::string(1, word[k])) << word;
        }
        EXPECT_EQ(visit.timesHeard("balloonwrongtap"), 0) << word;
        EXPECT_EQ(visit.timesHeard("balloonpop"), int(word.size())) << word;
        // One such word is enough; the failure below is reached only if none of the sixty seeds
        // gave one.
        return;
    }
    FAIL() << "no seed drew a word with a doubled letter first";
}

TEST(SpellingBalloon, DecoysAreLettersNotInTheWordNorTheSameAndRunOutWithTheAlphabet)
{
    Random random{11};
    // The first two words have letters to spare, the third lacks only z, and the fourth lacks
    // none.
    const std::vector<std::string_view> plain{"tree", "cat", "abcdefghijklmnopqrstuvwxy", "abcdefghijklmnopqrstuvwxyz"};
    // All rounds draw from the same generator, so the decoys vary from round to round while the
    // run stays repeatable.
    for (int round = 0; round < 30; ++round) {
        const std::vector<std::string> entries = withDecoys(random, plain, 2);
        ASSERT_EQ(entries.size(), plain.size());
        for (std::size_t k = 0; k < 2; ++k) {
            const std::string& entry = entries[k];
            ASSERT_EQ(entry.size(), plain[k].size() + 2);
            EXPECT_EQ(entry.substr(0, plain[k].size()), plain[k]);
            // Decoys stand after the word: tree with two of them has six characters, the decoys at
            // 4 and 5. Neither may occur in the word, and they must differ.
            EXPECT_EQ(plain[k].find(entry[entry.size() - 2]), std::string::npos) << entry;
            EXPECT_EQ(plain[k].find(entry.back()), std::string::npos) << entry;
            EXPECT_NE(entry[entry.size() - 2], entry.back()) << entry;
        }
        // One letter is left for the first decoy, and none for the second or for a word of the whole alphabet.
        EXPECT_EQ(entries[2], std::string{plain[2]} + "z");
        EXPECT_EQ(entries[3], plain[3]);
    }
}

TEST(SpellingBalloon, AnyNumberButOnePlaysFourLetterWordsOfTheirRange)
{
    // The visit itself is to level 1, which plays three-letter words, so a four-letter word here
    // must come from the number given to the second start.
    for (const int number : {0, 2, 9}) {
        Visit visit{"spellingballoon_1"};
        const SecondStart again = startAgain(visit, "SpellingASFiles.spellingballoon", number);
        visit.device.run(500ms);
        const std::string word{again.movie["cloud"].label()};
        const auto at = std::ranges::find(spellingWordList4, word);
        ASSERT_NE(at, spellingWordList4.end()) << number << " gave " << word;
        // Position 23 is the last that level 2 may draw, as in the level test above.
        EXPECT_LE(at - spellingWordList4.begin(), 23) << word;
    }
}

} // namespace
} // namespace zunto
