/*
 * Plays the spelling train as a child would and checks the opening layout, the drags, the hint,
 * the spelling out of a finished word and the end of a play. A test opens a Visit, finds clips by
 * their path, moves time and the finger through visit.child, and then reads clips or sounds.
 * takeHeard hands over the sounds since the last take, so it is also used to clear them before a
 * step, while timesHeard counts over the whole visit.
 */
#include "tests/playtest/kit/contrast.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace zunto {
namespace {

using namespace testing;

std::string wordShown(const Visit& visit)
{
    return std::string{visit["mainScene/objects1/objects"].label()};
}

// The number is not a place from the left: in spellingtrain_1 plank 1 takes the first letter,
// though two whole planks lie before it.
Clip plank(const Visit& visit, int number)
{
    return visit["mainScene/container"]["S" + std::to_string(number) + "T"];
}

// Hidden clips go first, then x decides, so the result follows the screen and not the order of the
// children. The vector is a copy, so the caller's list keeps its order.
std::vector<Clip> fromTheLeft(std::vector<Clip> clips)
{
    std::erase_if(clips, [](const Clip& clip) { return !clip.visible(); });
    std::ranges::sort(clips, {}, &Clip::x);
    return clips;
}

TEST(SpellingTrain, TheGapsLieInTheMiddleAndTheRowNeverStartsRight)
{
    for (const auto& [item, expected] : {std::pair{"spellingtrain_1", "==___=="}, {"spellingtrain_2", "=____=="}}) {
        for (std::uint64_t seed = 1; seed <= 6; ++seed) {
            Visit visit{item, {.seed = seed}};
            std::string bridge;
            std::string wanted;
            for (const Clip& slot : fromTheLeft(visit["mainScene/container"].children())) {
                // A plank that holds a check is a gap, and the check's text is the letter it
                // wants. A whole plank adds '=' to the picture and nothing to the word.
                bridge += slot.find("check") ? '_' : '=';
                wanted += slot.find("check") ? slot.field("check").text() : "";
            }
            std::string row;
            for (const Clip& tile : fromTheLeft(visit["mainScene/anscontainer"].children()))
                row += tile["text1"]["text2"].field("val").text();
            EXPECT_EQ(bridge, expected);
            EXPECT_EQ(wanted, wordShown(visit));
            // For "cat" the rows "act" and "tca" would pass, but "cta" would not, since its first
            // tile already stands right.
            EXPECT_TRUE(std::ranges::is_permutation(row, wanted)) << row;
            EXPECT_NE(row.front(), wanted.front());
        }
    }
}

TEST(SpellingTrain, TheRisenRowIsWhollyOnAWideScreen)
{
    Visit visit{"spellingtrain_2", {.size = {1600, 720}}};
    visit.child.wait(4100ms);
    const Clip row = visit["mainScene/anscontainer"];
    EXPECT_EQ(row.y(), 173);
    EXPECT_LT(row.rootBounds().bottom(), 720);
}

TEST(SpellingTrain, AWrongDropReturnsTheTileAndTheHintStaysUntilARightOne)
{
    Visit visit{"spellingtrain_1"};
    Child& child = visit.child;
    const Clip tile = visit["mainScene/anscontainer/S1"];
    const Clip hand = visit["mainScene/dragArrow"];
    child.wait(1500ms);
    ASSERT_TRUE(child.tap(tile));
    // The tap lands on the tile, yet it makes no sound before the instruction is over.
    EXPECT_EQ(visit.timesHeard("blockstap"), 0) << "the instruction is still being spoken";
    ASSERT_TRUE(child.waitUntil([&] { return hand.visible() && visit.timesHeard(wordShown(visit)) == 1; }));

    const Point home = tile.position();
    for (const int wrong : {3, 6}) { // The gap of another letter, and a whole plank.
        // Cleared in each pass, so the list holds just the pick-up and the refusal of this one
        // drop, in that order.
        visit.takeHeard();
        child.dragOnto(tile, plank(visit, wrong));
        EXPECT_THAT(visit.takeHeard(), ElementsAre("blockstap", "wrongblockplacing"));
        EXPECT_EQ(tile.position(), home);
        EXPECT_TRUE(hand.visible());
    }
    child.dragOnto(tile, plank(visit, 1));
    EXPECT_EQ(child.read(plank(visit, 1)), wordShown(visit).substr(0, 1));
    // This drop is wrong again, but it comes after a right one, so it must not bring the hand
    // back.
    child.dragOnto(visit["mainScene/anscontainer/S2"], plank(visit, 6));
    EXPECT_FALSE(hand.visible());
    EXPECT_FALSE(tile.visible());
}

TEST(SpellingTrain, ADragEndsWhenTheFingerLeavesTheMovie)
{
    Visit visit{"spellingtrain_1"};
    const Clip tile = visit["mainScene/anscontainer/S1"];
    visit.child.wait(6s);
    visit.child.press(tile);
    visit.child.moveOnto(visit.stage().root()["actHome"]);
    EXPECT_TRUE(tile.visible());
    EXPECT_FALSE(visit["dumy"].visible());
    // The finger is still down. A drag that had outlived the way out would now put S1 into its own
    // gap, so the empty plank shows that it ended there.
    visit.child.moveOnto(plank(visit, 1));
    visit.child.release();
    EXPECT_EQ(visit.timesHeard("wrongblockplacing"), 1);
    EXPECT_EQ(visit.child.read(plank(visit, 1)), "");
}

TEST(SpellingTrain, AFinishedWordIsSpelledOutASecondApartBeforeTheTrainLeaves)
{
    Visit visit{"spellingtrain_2"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("?") == 4; }));
    std::vector<std::string> expected;
    for (const char letter : wordShown(visit))
        expected.push_back({char(std::toupper(letter))});
    expected.insert(expected.end(), {wordShown(visit), "TrainMoving1"});

    // The half second puts the edges of the windows between two sounds. With sounds at 1 s and 2 s
    // the windows run from 0.5 to 1.5 and from 1.5 to 2.5, and each holds exactly one.
    visit.child.wait(500ms);
    visit.takeHeard();
    for (const std::string& sound : expected) {
        visit.child.wait(1s);
        EXPECT_THAT(visit.takeHeard(), ElementsAre(sound));
    }
}

TEST(SpellingTrain, TheLettersSpeltOutInWhiteStandOutFromTheWood)
{
    Visit visit{"spellingtrain_2"};
    ASSERT_TRUE(visit.playUntil([&] { return visit.timesHeard("?") == 4; }));
    visit.child.wait(3500ms); // Three of the four are white by then.
    // Counted so that the contrast check cannot pass merely because no text matched the filter.
    int white = 0;
    for (const TextContrast& text : textContrasts(visit.stage())) {
        if (text.colour != Colour::rgb(0xFFFFFF) || !text.path.ends_with("mov/val"))
            continue;
        ++white;
        EXPECT_GE(text.ratio, 4.5) << text.path;
    }
    EXPECT_EQ(white, 3);
}

TEST(SpellingTrain, APlayIsThreeDifferentWordsWithAStarAfterTheFirstTwo)
{
    Visit visit{"spellingtrain_1"};
    std::set<std::string> words;
    visit.onTurn = [&] { words.insert(wordShown(visit)); };
    // The condition never holds, so the play goes on to its end, while onTurn gathers the words.
    // The set keeps a word once however many turns it stays.
    visit.playUntil([] { return false; });
    EXPECT_TRUE(visit.finished());
    EXPECT_EQ(words.size(), 3U);
    EXPECT_EQ(visit.timesHeard("stareffect"), 2);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

} // namespace
} // namespace zunto
