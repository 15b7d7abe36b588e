#include "content/lettering/faces.h"
#include "content/movie/movie_builder.h"
#include "platform/headless/headless_device.h"
#include "player/stories/story_reader.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string page(std::string_view text, std::string_view times = "0")
{
    return fmt::format(R"(<SCENE width="0.5" font="Andika" marginTop="0.1" marginLeft="0.25" lyrics="{}" fontcolor="255"
                                 fonthighlight="0xff0000" textsize="20"> {} </SCENE>)",
                       times, text);
}

/// A story of two pages, whose narrations last a second each.
struct Reading {
    explicit Reading(const std::string& scenes, bool aloud = true)
    {
        content::MovieBuilder builder;
        for (const char* button : {"stnextbutton", "stprevbutton"})
            builder.exportSymbol(button, content::Drawing{}.frame({0, 0, 10, 10}));
        builder.embed(content::fontOf(content::Face::Reading));
        builder.lasts(2).stop();
        movie = scope.addToRoot(device.stage.instantiate(std::make_shared<Movie>(builder.movie())));
        for (const std::string_view event : {events::storyOver, events::storyEndedByMyself})
            scope.on(event, [this, event] { raised.push_back(event); });
        device.audio.standInLength = 1s;
        reader.emplace(device.stage, movie).allowSound = aloud;
        reader->InitSettings(readStoryData("<a><STORY title='Tale'>" + scenes + "</STORY></a>"), movie, "Tale");
    }

    Clip operator[](std::string_view name) const { return device.stage.root()[name]; }
    TextField text() const { return (*this)["lyMc"].field("lyTxt"); }
    void tap(std::string_view button) { device.tap((*this)[button].rootBounds().centre()); }

    /// One mark for each of the first characters: "^" if it is lit.
    std::string lit(int characters) const
    {
        std::string marks;
        for (int i = 0; i < characters; ++i)
            marks += text().formatAt(i).colour == Colour::rgb(0xff0000) ? '^' : '.';
        return marks;
    }

    HeadlessDevice device{{.size = {1000, 600}}};
    Scope scope{device.stage, "test"};
    Clip movie;
    std::optional<StoriesLyricsClass> reader;
    std::vector<std::string_view> raised;
};

TEST(StoryReader, WordsLightUpInTimeAndGoOutAtTheEnd)
{
    const struct {
        const char* text;
        const char* times;
        std::vector<std::string> lit; // After 0.3, 0.6, 0.9 and 1.2 seconds.
    } cases[] = {
        {"a@é b cd", "0.1#0.4#0.7#0.8", {"^^^....", "...^^..", ".....^^", "......."}},
        {"ab  cde", "0.1#0.4#0.7", {"^^^....", "...^...", "....^^^", "......."}},
        {"ab c de", "", {"^^^....", "^^^....", "^^^....", "......."}},
        {"ab c de", "0.4#soon#0.7", {".......", "^^^....", "^^^....", "......."}},
    };
    for (const auto& [text, times, expected] : cases) {
        Reading reading{page(text, times)};
        for (const std::string& marks : expected) {
            reading.device.run(300ms);
            EXPECT_EQ(reading.lit(7), marks) << text << ' ' << times;
        }
    }
}

TEST(StoryReader, PagesTurnByThemselvesAndTurningBackCallsOffTheEnd)
{
    Reading reading{page("One") + page("Two")};
    EXPECT_FALSE(reading["btnPre"].visible());
    reading.device.run(3400ms);
    EXPECT_EQ(reading.text().text(), "One");
    reading.device.run(2s);
    EXPECT_EQ(reading.text().text(), "Two");
    EXPECT_FALSE(reading["btnNxt"].visible());

    reading.tap("btnPre");
    reading.device.run(6900ms);
    EXPECT_THAT(reading.raised, IsEmpty());
    reading.device.run(10s);
    EXPECT_THAT(reading.raised, ElementsAre(events::storyOver));
    EXPECT_THAT(reading.device.audio.takeNames(),
                ElementsAre("snd_Tale_sc1", "snd_Tale_sc2", "snd_Tale_sc1", "snd_Tale_sc2"));
}

TEST(StoryReader, AChildReadingAloneHearsNothingAndSeesLongTextsWrapped)
{
    Reading reading{page("One") + page("A text that is much too long for half a screen"), false};
    reading.device.run(10s);
    EXPECT_EQ(reading.text().toRoot(), (Point{250, 60}));
    EXPECT_EQ(reading.text().format().size, 40);
    EXPECT_LT(reading.text().width(), 200);
    reading.tap("btnNxt");
    EXPECT_EQ(reading.text().width(), 500);
    EXPECT_EQ(reading.text().lineCount(), 2);
    EXPECT_THAT(reading.raised, ElementsAre(events::storyEndedByMyself));
    EXPECT_THAT(reading.device.audio.played(), IsEmpty());
}

TEST(StoryReader, ItsWaitEndsWithIt)
{
    Reading reading{page("One") + page("Two")};
    reading.device.run(2s);
    reading.reader->removeAllStuff();
    reading.device.run(10s);
    EXPECT_EQ(reading.movie.frame(), 1);
    EXPECT_EQ(reading.device.stage.root().childCount(), 1);
}

TEST(StoryReader, PagesTurnWhateverTheDataHolds)
{
    for (const std::string& scenes :
         {page("a##b$$c", "1##2"), std::string{"<SCENE"}, std::string{"<SCENE/>"}, page("\xc3 \x80\x80 \xff", "0#0#0"),
          std::string{"<SCENE width='-1' textsize='1e999' marginTop='nan' fontcolor='-inf'>a b</SCENE>"}}) {
        Reading reading{scenes};
        reading.device.audio.standInLength.reset();
        reading.device.run(500ms);
        reading.device.snapshot(0.1);
        reading.tap("btnNxt");
        EXPECT_EQ(reading.movie.frame(), 2) << scenes;
        EXPECT_EQ(reading.text().text(), "") << scenes;
    }
}

} // namespace
} // namespace zunto
