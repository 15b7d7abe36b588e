/*
 * Plays the song items on a simulated device and checks how long they run, what they leave behind
 * and how their toys answer taps. Two tests go through the catalog instead of one song: one counts
 * the rhymes, the other walks the clip tree of every scene it lists to find marked clips and their
 * sound labels. Clips are found by name patterns, so the endings of clip names are part of what is
 * tested here.
 */
#include "runtime/movie/movie.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

#include <gmock/gmock.h>

#include <set>

namespace zunto {
namespace {

using testing::Contains;

TEST(Songs, AWholeSongGoesOnToTheNextItemWhenItsLastPlayEnds)
{
    for (const auto& [name, plays] : {std::pair{"farmSong", 1}, {"countingSong", 2}}) {
        Visit visit{name};
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie().atLastFrame(); }, 60s)) << name;
        int heard = 0; // Counted while it runs: the next item is this one again, as no other is on the device.
        // The count is taken before each half second of running and no longer once the visit is
        // over, so it keeps the last value from before the next item starts. The 100 s bound ends
        // the loop if the song never does.
        for (; !visit.over() && visit.elapsed() < 100s; visit.device.run(500ms))
            heard = visit.timesHeard(name);
        EXPECT_TRUE(visit.wentOn()) << name;
        EXPECT_EQ(heard, plays) << name;
        // Each play must last more than 30 s, so the song with two plays has to run for over 60 s.
        EXPECT_GT(visit.elapsed(), plays * 30s) << name;
    }
}

TEST(Songs, LeavingASectionTakesItsMusicAndItsLineAlong)
{
    Visit visit{"letterB_3"};
    visit.child.wait(4s);
    EXPECT_EQ(visit.movie().frame(), 3);
    EXPECT_TRUE(visit.sounding("letterB"));
    visit.leave();
    EXPECT_FALSE(visit.sounding("letterB"));
    EXPECT_FALSE(visit.stage().root().find("lyricsText"));
    EXPECT_THAT(visit.problems(), testing::IsEmpty());
}

TEST(Songs, EightRhymesOfThreeScenesOrMore)
{
    // A set, because one rhyme may be listed more than once and must count once.
    std::set<std::string> rhymes;
    for (const Listing& listing : allListings())
        if (listing.category.starts_with("RHYMES") && listing.item.type == "CONTINUE")
            rhymes.insert(listing.item.name);
    EXPECT_EQ(rhymes.size(), 8U);
    for (const std::string& name : rhymes)
        EXPECT_GE(Visit{name}.movie().frameCount(), 3) << name;
}

TEST(Songs, EachKindOfToyAnswersATapAndIsReadyForAnother)
{
    // One toy to tap: the item, the frame of its movie that shows the toy, a pattern for the
    // clip's name and the sound that the tap must bring.
    struct Case {
        const char* item;
        int scene;
        const char* toy;
        const char* heard;
    };
    const Case cases[] = {
        {"colorsSong", 1, "*_TAP_ONLYR", "say red"}, {"colorsSong", 3, "wanderer_TAP", "tap whale"},
        {"colorsSong", 6, "rainbow*", "tap magic"},  {"shapesSong", 3, "*_OS", "say triangle"},
        {"shapesSong", 6, "singer_TAP", "tap yay"},  {"farmSong", 6, "ONRIGHT", "tap dog"},
        {"bodySong", 2, "ONLEFT", "tap bell"},       {"vehiclesSong", 1, "*_RUNN", "tap car horn"},
        {"vehiclesSong", 2, "*_TAP_M", "tap train"}, {"abcSong", 5, "drum_SYNC", "tap drum"},
        {"letterB_2", 2, "riser_TAP", "tap bubble"},
    };
    for (const auto& [item, scene, toy, heard] : cases) {
        SCOPED_TRACE(toy);
        Visit visit{item};
        ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie().frame() == scene; }, 60s));
        // The second round is what shows that the toy is ready again after its first answer.
        for (int round = 0; round < 2; ++round) {
            visit.child.wait(700ms);
            // Waiting until the list has an entry is what makes the front() below valid.
            ASSERT_TRUE(visit.child.waitUntil([&] { return !visit.child.seen(toy).empty(); }, 2s));
            visit.child.tap(visit.child.seen(toy).front());
            visit.child.wait(1500ms);
            // Taking the sounds empties the list for the next round, so exactly one match is due
            // in each round, not one in total.
            EXPECT_THAT(visit.takeHeard(), Contains(heard).Times(1));
        }
    }
}

/// How many sounds the clips below this one make as they move after a tap. Their names and labels are noted.
int movingSoundsIn(const Clip& parent, std::set<std::string>& marks)
{
    int count = 0;
    for (const Clip& clip : parent.children()) {
        marks.insert(clip.name());
        // The clip's own name decides, not that of its parent: sound labels in an unmarked clip
        // inside a "_TAP" clip add nothing.
        const bool moves = clip.name().contains("_TAP") || clip.name().contains("_SYNC");
        for (const Label& label : clip.labels()) {
            marks.insert(label.name);
            // The condition adds 0 or 1 for each label, so a "_SYNC" clip with two labels that
            // start with "PS_" adds 2.
            count += moves && label.name.starts_with("PS_");
        }
        count += movingSoundsIn(clip, marks);
    }
    return count;
}

TEST(Songs, EverySceneHasTwoThingsThatMoveAndSoundAndNoKindOfClipIsUnused)
{
    // Shared by all the songs and scenes: a mark has to turn up once anywhere, while the two
    // sounds are due in every scene.
    std::set<std::string> marks;
    for (const char* pattern : {"*Song", "letter?_1"}) {
        for (const Listing& song : distinctItems(pattern)) {
            Visit visit{song};
            for (int scene = 1; scene <= visit.movie().frameCount(); ++scene)
                EXPECT_GE(movingSoundsIn(visit.movie().gotoAndStop(scene), marks), 2) << song.item.name << scene;
        }
    }
    // Matched at the end of a name, so the longer marks do not stand in for the shorter: "x_TAP_M"
    // does not count for "_TAP", nor "x_DISABLE" for "_DIS".
    for (const char* mark : {"_INNER", "_SYNC", "_SYNC_D", "_SYNCINNER", "_LOOP", "_TAP", "_TAP_M", "_MULTI", "_OS",
                             "_ONLYR", "_DIS", "_DISABLE", "_RUNN", "_RUNP", "_ASYNC", "tapstop", "tapplay", "both"})
        EXPECT_TRUE(std::ranges::any_of(marks, [&](const std::string& each) { return each.ends_with(mark); })) << mark;
}

TEST(Songs, TheDrumSetsEveryLetterHopping)
{
    Visit visit{"abcSong"};
    ASSERT_TRUE(visit.child.waitUntil([&] { return visit.movie().atLastFrame(); }, 60s));
    // The same 26 clips are kept for both counts below, so the second one shows that those very
    // letters have come to rest.
    const std::vector<Clip> letters = visit.child.showing("thing*");
    ASSERT_EQ(letters.size(), 26U);
    visit.child.tap(visit.child.seen("drum_SYNC").at(0));
    EXPECT_EQ(std::ranges::count_if(letters, &Clip::playing), 26);
    visit.child.wait(3s);
    EXPECT_EQ(std::ranges::count_if(letters, &Clip::playing), 0);
}

} // namespace
} // namespace zunto
