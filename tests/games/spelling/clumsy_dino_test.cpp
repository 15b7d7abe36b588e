/*
 * Plays the dinosaur's spelling and tooth brushing on a simulated device, from the dealing of a
 * word to leaving half way. The helpers turn the scene into text: the row of teeth gives the word
 * still to be filled in, and the panel gives the tiles in the order the player sees them. The
 * frame of a tooth carries its state, and most checks come down to which frame a tooth is on after
 * a drop or a stroke of the brush. Tests that depend on the dealing fix a seed or run through
 * several.
 */
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace zunto {
namespace {

using namespace testing;

// The frame of the game's movie that holds the spelling scene. The helpers look up clips of that
// scene, so the tests wait for this frame first.
constexpr int spellingFrame = 3;

std::vector<Clip> slots(const Visit& visit)
{
    std::vector<Clip> found = visit["dino/panelTarget"].childrenContaining("SL");
    // The tests below use the index in this list as the place of a tooth in the row, so the order
    // by name matters.
    std::ranges::sort(found, {}, &Clip::name);
    return found;
}

// A tooth on frame 1 is a gap, on frame 2 it has taken a tile but is not yet brushed, and on frame
// 3 it is clean. Gaps alone are read, so the result shrinks as tiles go in: with the first letter
// of "cat" in place it is "at".
std::string wordOnTheGaps(const Visit& visit)
{
    std::string word;
    for (const Clip& slot : slots(visit))
        if (slot.frame() == 1)
            word += slot.field("letter").text();
    return word;
}

std::vector<Clip> tilesShown(const Visit& visit)
{
    std::vector<Clip> tiles = visit["panel"].childrenContaining("L");
    std::erase_if(tiles, [](const Clip& tile) { return !tile.visible() || tile.name() == "ln"; });
    // Sorted from left to right, so that the letters joined in this order are the row as the
    // player reads it.
    std::ranges::sort(tiles, {}, &Clip::x);
    return tiles;
}

void waitForSpelling(Visit& visit)
{
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie().frame() == spellingFrame; }));
}

TEST(ClumsyDino, TheGapsTakeTheWordTogetherAndTheTilesNeverSpellIt)
{
    for (const auto& [item, length] : {std::pair{"clumsydino_1", 3}, {"clumsydino_2", 4}}) {
        std::set<std::size_t> firstGaps;
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            Visit visit{item, {.seed = seed}};
            waitForSpelling(visit);
            const std::vector<Clip> all = slots(visit);
            const auto first = std::ranges::find_if(all, [](const Clip& slot) { return slot.frame() == 1; });
            ASSERT_NE(first, all.end());
            const std::size_t at = std::size_t(first - all.begin());
            firstGaps.insert(at);
            // The gaps must be one unbroken run: with three letters and the first gap at 2, slots
            // 2, 3 and 4 are on frame 1 and the rest on frame 3.
            for (std::size_t i = 0; i < all.size(); ++i)
                EXPECT_EQ(all[i].frame(), i >= at && i < at + length ? 1 : 3) << item << " slot " << i;

            const std::string word = wordOnTheGaps(visit);
            EXPECT_EQ(word.size(), std::size_t(length));
            EXPECT_EQ(visit["imagePanel"].label(), word);
            std::string row;
            for (const Clip& tile : tilesShown(visit))
                row += tile.field("letter").text();
            // The tiles hold the same letters as the word in another order: for "cat", "tac"
            // passes, while "cat" itself fails the next check.
            EXPECT_TRUE(std::ranges::is_permutation(row, word)) << row << " " << word;
            EXPECT_NE(row, word);
        }
        // The set is sorted, so its first entry is the smallest index over the eight seeds. At
        // least one seed has to start at 1, and none at 0.
        EXPECT_EQ(*firstGaps.begin(), 1U) << "the first tooth never takes part";
        // With seven teeth a word of three letters starts at 4 at the latest and one of four
        // letters at 3; both then end on index 6.
        EXPECT_LE(*firstGaps.rbegin(), std::size_t(7 - length));
    }
}

TEST(ClumsyDino, TheFirstTilesWaitForTheInstructionAndAWrongDropComesBack)
{
    Visit visit{"clumsydino_1"};
    Child& child = visit.child;
    waitForSpelling(visit);
    const Clip tile = tilesShown(visit).front();
    child.tap(tile);
    EXPECT_EQ(visit.timesHeard("Sfx pick"), 0) << "the instruction is still being spoken";
    ASSERT_TRUE(child.waitUntil([&] { return !visit.sounding("fix dinos teeth"); }));
    child.wait(200ms);
    EXPECT_TRUE(visit["panel/tapHand1"].visible());

    const std::string letter = tile.field("letter").text();
    const std::vector<Clip> all = slots(visit);
    // The gap has to differ in its letter, not just in its place: in a word with a double letter
    // another gap could rightly take this tile.
    const auto other = std::ranges::find_if(
        all, [&](const Clip& slot) { return slot.frame() == 1 && slot.field("letter").text() != letter; });
    ASSERT_NE(other, all.end()) << "no word of three letters has them all alike";
    const Point home = tile.position();
    visit.takeHeard();
    child.dragOnto(tile, *other);
    EXPECT_THAT(visit.takeHeard(), ElementsAre("Sfx pick", "wrong"));
    EXPECT_EQ(tile.position(), home);
    EXPECT_EQ(tile.frame(), 1);
    EXPECT_TRUE(visit["panel/tapHand1"].visible());

    const auto own = std::ranges::find_if(
        all, [&](const Clip& slot) { return slot.frame() == 1 && slot.field("letter").text() == letter; });
    child.dragOnto(tile, *own);
    EXPECT_EQ(own->frame(), 2);
    EXPECT_FALSE(tile.visible());
    EXPECT_FALSE(visit["panel/tapHand1"].visible());
    EXPECT_EQ(visit.timesHeard(std::string{char(std::toupper(letter.front()))}), 1);

    // The first tile is hidden by now, so this is the leftmost of those left over. Its target is
    // already on frame 2.
    const Clip next = tilesShown(visit).front();
    child.dragOnto(next, *own);
    // Taking the sounds earlier did not reset this count, so 2 means the wrong drop above and this
    // one.
    EXPECT_EQ(visit.timesHeard("wrong"), 2) << "a filled tooth takes no second tile";
    EXPECT_FALSE(visit["panel/tapHand1"].visible()) << "the hand does not come back once a letter is in";
}

TEST(ClumsyDino, ANewToothComesCleanOnTheThirtySecondMoveAndOffTheRowTheBrushIsQuiet)
{
    Visit visit{"clumsydino_2"};
    ASSERT_TRUE(visit.playUntil([&] {
        return visit.movie().frame() == spellingFrame && visit["brush3"].visible() && !visit.sounding("Brushing Time!");
    }));
    // A finger still down from the play is lifted, so that the press below begins a grip of its
    // own.
    visit.child.release();
    visit.child.wait(1s);
    const std::vector<Clip> all = slots(visit);
    const Clip tooth = *std::ranges::find_if(all, [](const Clip& slot) { return slot.frame() == 2; });

    Point finger = visit["brush3"].toRoot();
    visit.device.turn([&] { visit.stage().press(finger); });
    const Clip tip = visit["brush/brushTip"];
    int moved = 0;
    const auto moveTo = [&](Point tipAt) {
        // The finger is shifted by the distance from the tip to the target, so it is the tip that
        // lands there. With the finger at (400, 250), the tip at (300, 200) and the target at
        // (310, 180), the first move goes to (412, 230). The 2 to either side keeps moves to the
        // same target from repeating a point.
        finger = finger + (tipAt - tip.rootBounds().centre()) + Point{++moved % 2 == 0 ? -2.0 : 2.0, 0};
        visit.device.turn([&] { visit.stage().move(finger); });
        visit.child.wait(20ms);
    };
    const Point onTooth = tooth["hit"].rootBounds().centre();
    // One move short of the 32 that clean a tooth, so the check after the loop still finds frame
    // 2.
    for (int move = 0; move < 31; ++move)
        moveTo(onTooth);
    EXPECT_EQ(tooth.frame(), 2);
    EXPECT_TRUE(visit.sounding("brushingsfx"));
    // A stroke above the row stops the sound and adds nothing to the tooth, which comes clean on
    // its own 32nd move although the brush has made 33.
    moveTo({onTooth.x, 40});
    EXPECT_FALSE(visit.sounding("brushingsfx"));
    EXPECT_EQ(visit["brush/fogg"].frame(), 1);
    moveTo(onTooth);
    EXPECT_EQ(tooth.frame(), 3);
}

TEST(ClumsyDino, APlayIsThreeDifferentWordsEachAfterAFallWithoutTheBackButton)
{
    Visit visit{"clumsydino_1", {.seed = 5}};
    std::set<std::string> words;
    bool backHiddenInFalls = true;
    int falls = 0;
    int lastFrame = 0;
    visit.onTurn = [&] {
        const int frame = visit.movie().frame();
        // Only the step into frame 2 counts, so a fall that lasts many turns is one fall.
        if (frame == 2 && lastFrame != 2)
            ++falls;
        if (frame == 2)
            backHiddenInFalls = backHiddenInFalls && !visit.stage().root()["actHome"].visible();
        // Once tiles are in, the gaps read as a shorter text. Such readings go in as an empty
        // string, which is erased before the count, so the set holds whole words.
        if (frame == 3)
            words.insert(wordOnTheGaps(visit).size() == 3 ? wordOnTheGaps(visit) : std::string{});
        lastFrame = frame;
    };
    // The condition never holds, so the play runs on until the visit itself ends it.
    visit.playUntil([] { return false; });
    words.erase("");
    EXPECT_TRUE(visit.finished());
    EXPECT_EQ(falls, 3);
    EXPECT_TRUE(backHiddenInFalls);
    EXPECT_EQ(words.size(), 3U);
    EXPECT_EQ(visit.timesHeard("fix dinos teeth"), 1);
    EXPECT_EQ(visit.timesHeard("SfxWindChime4"), 3);
    EXPECT_EQ(visit.timesHeard("clumsydinoexit"), 2);
    EXPECT_EQ(visit.timesHeard("Cheerkids1"), 1);
}

TEST(ClumsyDino, LeavingInAFallOrTheConfettiSilencesTheGame)
{
    for (const bool inTheConfetti : {false, true}) {
        Visit visit{"clumsydino_1"};
        if (inTheConfetti)
            ASSERT_TRUE(visit.playUntil([&] { return visit.movie().frame() == 3 && visit["victory"].visible(); }));
        else
            visit.child.wait(1500ms);
        EXPECT_TRUE(visit.sounding(inTheConfetti ? "Cheerkids1" : "clumsydinobgmusic"));
        visit.leave();
        EXPECT_FALSE(visit.finished());
        // The whole list is checked in both cases, so a sound from the other moment of the game
        // must be silent too.
        for (const char* sound : {"Cheerkids1", "clumsydinobgmusic", "skateboard", "toycar", "Walking4"})
            EXPECT_FALSE(visit.sounding(sound)) << sound;
        EXPECT_THAT(visit.problems(), IsEmpty());
    }
}

} // namespace
} // namespace zunto
