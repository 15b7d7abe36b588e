/*
 * Lays out short texts with real Latin, Korean and Chinese fonts and checks the places and sizes
 * that come back. The fixture loads the fonts into a new engine for each test. Most tests go
 * through set(), which lays out one run in the default format, while those that need several runs
 * or an engine without fonts call layOut() themselves.
 */
#include "platform/graphics/typesetter.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace zunto {
namespace {

using testing::ElementsAreArray;

// Reads the whole file through its stream buffer. A file that cannot be opened gives an empty
// string here, so the failure first shows in addFont().
std::string fontFile(const std::string& path)
{
    std::ostringstream bytes;
    bytes << std::ifstream{ZUNTO_FONT_PACKAGES "/" + path}.rdbuf();
    return bytes.str();
}

class Text : public testing::Test {
protected:
    Text()
    {
        engine.addFont("Latin", fontFile("baloo-2/400Regular/Baloo2_400Regular.ttf")).value();
        engine.addFont("Korean", fontFile("noto-sans-kr/400Regular/NotoSansKR_400Regular.ttf")).value();
        engine.addFont("Chinese", fontFile("noto-sans-sc/400Regular/NotoSansSC_400Regular.ttf")).value();
    }

    TextLayout set(const std::string& text, double wrapWidth = 0, Align align = Align::Start)
    {
        return engine.layOut({.runs = {{text, format}}, .wrapWidth = wrapWidth, .align = align});
    }

    Typesetter engine;
    TextFormat format{.font = "Latin", .size = 40};
};

// The starts are indices into the characters, and spaces and line ends count: in "a\r\n\nb" the
// pair \r\n is two characters but one break, so the lines start at 0, 3 and 4. Spaces at a break
// stay on the upper line, and a word too long for its line is cut. Korean breaks at the space,
// Chinese between characters, but a Chinese full stop may not open a line and takes the character
// before it along.
TEST_F(Text, BreaksLinesWhereEachScriptAllows)
{
    const struct {
        const char* text;
        const char* asWideAs;
        std::vector<int> lineStarts;
    } cases[] = {
        {"one two three", "one two", {0, 8}},
        {"one   two", "one t", {0, 6}},
        {"yo-yo", "yo-y", {0, 3}},
        {"mmmmm", "mm", {0, 2, 4}},
        {"a\r\n\nb", "mmmm", {0, 3, 4}},
        {"안녕 하세요", "안녕 하세", {0, 3}},
        {"我们学习英语", "我们学习", {0, 4}},
        {"我们学习。好", "我们学习", {0, 3}},
    };
    for (const auto& [text, asWideAs, lineStarts] : cases) {
        // The limit is measured from a sample text, so the cases do not depend on the font's exact
        // widths; the 2 is slack.
        const double width = set(asWideAs).size.width + 2;
        const TextLayout layout = set(text, width);
        std::vector<int> starts;
        for (int i = 0; i < std::ssize(layout.characters); ++i)
            if (i == 0 || layout.characters[i].y > layout.characters[i - 1].y)
                starts.push_back(i);
        EXPECT_THAT(starts, ElementsAreArray(lineStarts)) << text;
        // A line is 1.25 times the font size high: 50 at size 40, and 100 at size 80 in the test
        // of two runs.
        EXPECT_EQ(layout.size.height, 50 * lineStarts.size()) << text;
        EXPECT_LE(layout.size.width, width) << text;
    }
}

TEST_F(Text, FallsBackByCharacterAndNamesWhatNoFontHas)
{
    // The two Hebrew letters are in none of the fonts: they keep their places among the five
    // characters but draw no figure, and the missing letter is named once although it occurs
    // twice.
    const TextLayout layout = set("a한语\u05D0\u05D0");
    ASSERT_EQ(layout.characters.size(), 5u);
    ASSERT_EQ(layout.figures.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(layout.characters[i].contains(layout.figures[i].bounds().centre())) << i;
    EXPECT_EQ(layout.missing, "\u05D0");
}

TEST_F(Text, KernsButFormsNoLigatures)
{
    EXPECT_LT(set("AV").size.width, set("A").size.width + set("V").size.width - 0.5);
    // Were "fi" drawn as one glyph, the i might be left without a width of its own.
    EXPECT_GT(set("fi").characters.at(1).width, 5);
}

TEST_F(Text, AlignsShortLinesAndSetsCapitalsInTheMiddle)
{
    // Character 3 is the line break, so character 4 is the lone H. Its line reaches from 50 to
    // 100, which puts the middle at 75.
    const TextLayout layout = set("HHH\nH", 0, Align::Centre);
    EXPECT_NEAR(layout.characters.at(4).centre().x, layout.size.width / 2, 0.01);
    EXPECT_NEAR(layout.figures.at(1).bounds().centre().y, 75, 1);
}

TEST_F(Text, EachRunKeepsItsFormat)
{
    const TextFormat marked{"Latin", 80, Colour::rgb(0xFF0000), true, true};
    const TextLayout layout = engine.layOut({.runs = {{"a", format}, {"b", marked}}});
    // The plain run gives one figure and the marked run two: one with a stroke in the run's colour
    // and one as wide as its character.
    ASSERT_EQ(layout.figures.size(), 3u);
    EXPECT_EQ(layout.size.height, 100);
    EXPECT_FALSE(layout.figures[0].stroke.paint);
    EXPECT_EQ(layout.figures[1].stroke.paint.colour, marked.colour);
    EXPECT_NEAR(layout.figures[2].bounds().width, layout.characters[1].width, 0.01);
}

TEST_F(Text, SurvivesBadFontsAndBadBytes)
{
    EXPECT_FALSE(engine.addFont("Broken", "not a font"));
    EXPECT_TRUE(engine.addFont("Latin", "not a font")) << "the name is taken, so nothing changes";
    // The stray byte counts as a character of its own, between a and z.
    EXPECT_EQ(set("a\xFFz").characters.size(), 3u);
    EXPECT_EQ(Typesetter{}.layOut({.runs = {{"ab", format}}}).missing, "ab");
}

} // namespace
} // namespace zunto
