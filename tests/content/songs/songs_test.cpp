/*
 * Checks how the marks in a lyric spread it over a tune, that a line too wide for the screen is
 * refused, and that the lyrics of the recipes matching *Song* fit their recorded music. That last
 * test makes the packs and records through the usual cache folder.
 */
#include "content/base/cache.h"
#include "content/kit/palette.h"
#include "content/recipes.h"
#include "content/songs/airs.h"
#include "content/songs/lyric.h"
#include "content/songs/song_book.h"
#include "content/sound/studio.h"
#include "content/workshop/made_packs.h"
#include "player/songs/lyric_timing.h"
#include "tests/content/sound/refusal.h"

#include <map>

namespace zunto::content {
namespace {

TEST(Lyric, SharesAndHoldsNotesAsItsMarksSay)
{
    const Lyric lyric = fitted("Big~ el+e-phant, /b/!", {"C2 D2 E2 F2 | z4 G4", "C | G"});
    EXPECT_EQ(lyric.shown, "Big elephant, b!");
    EXPECT_EQ(lyric.passage.lyric, "Big elephant, /b/!");
    // The tilde holds "Big" over C2 and a slurred D2, the plus splits E2 into two halves, and the
    // hyphen moves on to F2.
    EXPECT_EQ(lyric.passage.melody, "C2 ~D2 E2/ E2/ F2 | z4 G4 ");
    // Counted from 0: Big is 0, elephant takes 1 to 3, and b is 4.
    EXPECT_EQ(lyric.words.at(2).syllable, 4U);
    EXPECT_THAT(refusalOf([] { fitted("Too short", {"C2 D2 E4"}); }), testing::HasSubstr("Too short"));
}

TEST(SongBook, TakesNoLineThatIsTooWideForAFourByThreeScreen)
{
    // Both have the seven syllables of the tune's first phrase.
    const auto sing = [](const std::string& line) {
        SongBook book{Pack{"Rhymes", "trialSong"}, airs::bright(), palette::red};
        book.scene(kit::Scenery::Meadow, {line});
    };
    EXPECT_EQ(refusalOf([&] { sing("Ap-ples, ap-ples, red and round,"); }), "it was accepted");
    EXPECT_THAT(refusalOf([&] { sing("Wom-bats, wom-bats, wandered wearily homewards,"); }),
                testing::HasSubstr("too long"));
}

TEST(Songs, EveryLineIsDueInsideItsMusicAndLongEnoughAfterTheLineBefore)
{
    RecipeBook book;
    addAllRecipes(book);
    const Cache cache{Cache::usualFolder()};
    int items = 0;
    for (const MadePack& made : makePacks(book, "*Song*")) {
        const Duration length = Studio{cache}.record(made.pack.sounds.at(0).sound).length;
        EXPECT_EQ(length % 500ms, 0ms) << made.recipe;
        EXPECT_GT(length, 5s) << made.recipe;
        for (const Item& item : made.pack.items) {
            SCOPED_TRACE(item.name);
            ++items;
            const std::map<std::string, std::string> attributes{item.attributes.begin(), item.attributes.end()};
            const bool section = item.name.contains('_');
            // Positions are in seconds and steps are half seconds, so an ENDPOS of 9 is step 18.
            // An item without an underscore is a whole song and ends with its music.
            const int end = section ? 2 * std::stoi(attributes.at("ENDPOS")) : stepAt(length);
            EXPECT_LE(end, stepAt(length));
            EXPECT_TRUE(section || (length >= 30s && length <= 60s)) << toSeconds(length);

            const std::vector<TimedLine> lines = parseLyrics(item.lyrics);
            int earliest = section ? 2 * std::stoi(attributes.at("SONGPOS")) : 0;
            for (const TimedLine& line : lines) {
                EXPECT_GE(line.step, earliest) << line.text;
                EXPECT_LT(line.step, end) << line.text;
                // The next line must be at least two steps, a full second, later.
                earliest = line.step.value() + 2;
            }
            EXPECT_EQ(lines.back().text, " ");
        }
    }
    // Guards against a pattern that matches too little, with which the loops would pass unused.
    EXPECT_GE(items, 26 * 4 + 10);
}

} // namespace
} // namespace zunto::content
