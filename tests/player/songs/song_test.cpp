#include "content/lettering/faces.h"
#include "content/movie/movie_builder.h"
#include "platform/headless/headless_device.h"
#include "player/songs/song_driver.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

/// A change that was seen, with its moment in quarters of a second.
template <typename What>
using Changes = std::vector<std::pair<int, What>>;

/// A screen with a movie of one layer to a scene, each with a clip that has cues at 2 s and 3 s. All music lasts 10 s.
struct Theatre {
    explicit Theatre(const std::vector<std::string>& layerNames = {"layer"})
    {
        content::ClipBuilder cued;
        cued.stop().label(3, "4").label(20, "6").stop(19).lasts(40).frame({0, 0, 10, 10});
        content::ClipBuilder layer;
        layer.frame(Rect::centred({}, 800, 600));
        layer.place("star_ONLYR", cued);
        content::MovieBuilder builder;
        builder.embed(content::fontOf(content::Face::Reading));
        for (const std::string& name : layerNames)
            builder.state("", layer, name);
        movie = scope.addToRoot(device.stage.instantiate(std::make_shared<Movie>(builder.movie())));
        device.audio.standInLength = 10s;
    }

    TextField field(std::string_view container) { return TextField{device.stage.root()[container].childAt(0)}; }
    std::string line() { return field("lyricsText").text(); }

    template <typename Look>
    auto watch(Duration span, Look look)
    {
        Changes<decltype(look())> changes;
        auto last = look();
        for (Duration time = 50ms; time <= span; time += 50ms) {
            device.run(50ms);
            if (look() != last)
                changes.emplace_back(time / 250ms, last = look());
        }
        return changes;
    }

    HeadlessDevice device{{.size = {800, 600}}};
    Scope scope{device.stage, "test"};
    Clip movie;
};

struct WholeSong : Theatre {
    WholeSong(const std::vector<std::string>& layerNames, std::string_view timing, int plays = 1,
              const std::string& type = "CONTINUE")
        : Theatre(layerNames)
    {
        driver._lyricsClass.addLyrics("ABC_Purchase/Music/song", timing, plays, type);
        driver.loadRhyme(movie);
    }

    GeneralDocClass driver{device.stage};
};

TEST(LyricLine, ShowsEachLineAtItsStepUnlessAnotherHoldsTheScreen)
{
    const std::pair<const char*, Changes<std::string>> cases[] = {
        {"1$2$one$6.45$7$two$8.5$9$ $", {{3, "one"}, {23, "two"}, {33, " "}}},
        {"1$3$one$1.5$3$missed$4$5$three$", {{3, "one"}, {15, "three"}}},
        {"1$1.7$short$1.5$3$late$", {{3, "short"}, {6, "late"}}},
        {"soon$2$never$3$4$two$", {{11, "two"}}},
        {"1$0$backwards$3$x$endless$5", {{3, "backwards"}, {11, "endless"}, {19, ""}}},
        {"", {}},
        {"$$$$1e999$nan$x$-inf", {}},
    };
    for (const auto& [timing, expected] : cases) {
        WholeSong song{{"layer"}, timing};
        EXPECT_THAT(song.watch(9s, [&] { return song.line(); }), ElementsAreArray(expected)) << timing;
    }
}

TEST(LyricLine, SitsOnTheBottomEdgeAndIsSweptEvenlyFromTheLeft)
{
    WholeSong song{{"layer"}, "1$3$Sing along$"};
    song.device.run(1770ms);
    const Rect line = song.device.stage.root()["lyricsText"].rootBounds();
    const Rect mask = song.device.stage.root()["mask_mc"].rootBounds();
    EXPECT_NEAR(line.height, 48, 0.01);
    EXPECT_NEAR(line.centre().x, 400, 0.01);
    EXPECT_NEAR(line.y, 552, 0.01);
    EXPECT_NEAR(mask.x + mask.width, 400, 0.03 * line.width);
    EXPECT_NEAR(mask.y, 552, 0.01);
}

TEST(LyricLine, TakesItsColoursFromTheSceneInWhichItAppears)
{
    WholeSong song{{"scene_WB_4", "scene"}, "1$2$night$3$4$day$"};
    const auto colours = [&] {
        return std::pair{song.field("lyricsText").formatAt(0).colour, song.field("lyricsHighlight").formatAt(0).colour};
    };
    song.device.run(2500ms);
    EXPECT_EQ(colours(), std::pair(Colour::rgb(0xFFFFFF), Colour::rgb(0)));
    song.device.run(1s);
    EXPECT_EQ(colours(), std::pair(Colour::rgb(0), Colour::rgb(0xFFFFFF)));
}

TEST(Song, ChangesSceneAtTheStepInItsLayersName)
{
    struct Case {
        std::vector<std::string> layers;
        Changes<int> expected;
        std::string type = "CONTINUE";
    };
    const Case cases[] = {
        {{"scene_4", "scene_BC_9", "scene_12"}, {{7, 2}, {17, 3}}},
        {{"scene_", "scene"}, {{0, 2}}},
        {{"scene_4", "scene_soon", "scene"}, {{7, 2}}},
        {{"scene_4", "scene", "scene"}, {{7, 2}}},
        {{"scene_20", "scene"}, {}},
        {{"scene_4", "scene"}, {}, "OTHER"},
    };
    for (const auto& [layers, expected, type] : cases) {
        WholeSong song{layers, "", 1, type};
        EXPECT_THAT(song.watch(11s, [&] { return song.movie.frame(); }), ElementsAreArray(expected)) << layers[0];
    }

    WholeSong song{{"scene_4", "plain", "scene"}, ""};
    song.device.run(2s);
    EXPECT_EQ(song.movie.frame(), 3) << "a scene without a step of its own is passed through";
}

TEST(Song, HoldsACuedClipThroughItsStepAndThenLetsItPlay)
{
    WholeSong song{{"layer"}, ""};
    const Clip star = song.movie["layer"]["star_ONLYR"];
    std::vector<int> frames;
    for (const Duration wait : {1600ms, 300ms, 300ms, 700ms}) {
        song.device.run(wait);
        frames.push_back(star.frame());
    }
    EXPECT_THAT(frames, ElementsAre(1, 3, 3, 20));
    EXPECT_TRUE(star.playing());
}

TEST(Song, PlaysAsOftenAsItIsToldIfItHasReachedItsLastScene)
{
    struct Case {
        std::vector<std::string> layers;
        int plays;
        int heard;
    };
    for (const auto& [layers, plays, heard] : {Case{{"scene_4", "scene"}, 1, 1},
                                               {{"scene_4", "scene"}, 3, 3},
                                               {{"scene"}, 3, 3},
                                               {{"scene", "scene"}, 3, 1}}) {
        WholeSong song{layers, "1$2$one$3$4$ $", plays};
        int announced = 0;
        song.scope.on(events::addSoundChannel, [&] { ++announced; });
        EXPECT_EQ(std::ssize(song.watch(40s, [&] { return song.line(); })), 2 * heard);
        EXPECT_EQ(std::ssize(song.device.audio.played()), heard);
        EXPECT_EQ(announced, heard - 1);
    }
}

TEST(Song, StaysSilentOnItsFirstSceneWithoutItsMusic)
{
    Theatre theatre{{"scene_", "scene"}};
    theatre.device.audio.standInLength = {};
    GeneralDocClass driver{theatre.device.stage};
    driver._lyricsClass.addLyrics("missing", "0$1$one$", 2, "CONTINUE");
    driver.loadRhyme(theatre.movie);
    theatre.device.run(3s);
    EXPECT_EQ(theatre.movie.frame(), 1);
    EXPECT_EQ(theatre.line(), "");
}

TEST(SongSection, PlaysFromItsWholeSecondAndEndsAQuarterBeforeItsLast)
{
    struct Case {
        double from;
        double to;
        int endsInQuarters;
    };
    for (const auto& [from, to, expected] : {Case{2.5, 6.9, 15}, {0, 3, 11}, {4, 0, 0}}) {
        Theatre theatre;
        GeneralLyricsDocClassScene line{theatre.device.stage};
        int ends = 0;
        theatre.scope.on(events::goBackToMainSongPage, [&] { ++ends; });
        line.addLyrics("ABC_Purchase/Music/letterA", "3$4$one$", from, to);
        EXPECT_THAT(theatre.watch(9s, [&] { return ends; }), ElementsAre(std::pair{expected, 1})) << from;
        EXPECT_FALSE(theatre.device.stage.root().find("lyricsText"));
        EXPECT_TRUE(theatre.device.audio.playing().empty());
    }
}

} // namespace
} // namespace zunto
