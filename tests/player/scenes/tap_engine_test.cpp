#include "content/movie/movie_builder.h"
#include "platform/headless/headless_device.h"
#include "player/stories/story_movie_driver.h"

#include <gmock/gmock.h>

namespace zunto {
namespace {

using content::Art;
using content::ClipBuilder;
using testing::ElementsAre;
using testing::IsEmpty;

/// A square that lasts so many frames.
ClipBuilder thing(int frames, const std::vector<Label>& labels)
{
    ClipBuilder clip;
    clip.frame(Rect::centred({}, 40, 40));
    for (const auto& [frame, name] : labels)
        clip.label(frame, name);
    return clip.lasts(frames);
}

ClipBuilder with(ClipBuilder parent, const std::string& name, const Art& child, double x = 60)
{
    parent.place(name, child).at(x, 0);
    return parent;
}

/// One scene of one layer, under the simplest of the scene drivers.
struct Scene {
    explicit Scene(const std::vector<std::pair<std::string, Art>>& clips, const std::string& layerName = "layer",
                   Size screen = {800, 600})
        : device({.size = screen})
    {
        ClipBuilder content;
        content.frame(Rect::centred({}, 800, 400));
        for (double y = 0; const auto& [name, art] : clips)
            content.place(name, art).at(0, y += 50);
        content::MovieBuilder movie;
        movie.place(layerName, content).onFrame(1);
        movie.lasts(2);
        device.audio.standInLength = 10s;
        driver.loadRhyme(scope.addToRoot(device.stage.instantiate(std::make_shared<Movie>(movie.movie()))));
        layer = driver._mClip.childAt(0);
    }

    void tap(const Clip& clip) { device.tap(clip.toRoot()); }
    /// The frames that the clip shows from the next tick on.
    std::vector<int> watch(const Clip& clip, int ticks)
    {
        std::vector<int> frames;
        for (; ticks > 0; --ticks) {
            device.runFrames();
            frames.push_back(clip.frame());
        }
        return frames;
    }

    HeadlessDevice device;
    Scope scope{device.stage, "test"};
    StoriesDocClass driver{device.stage};
    Clip layer;
};

TEST(SceneLayout, FlagsFitALayerToTheScreen)
{
    const struct {
        const char* name;
        Size screen;
        double width;
        Point origin;
    } cases[] = {
        {"sky", {800, 600}, 1212, {400, 300}},          {"sky", {1000, 500}, 1010, {500, 250}},
        {"a_PROB_WIDE", {900, 600}, 1440, {450, 300}},  {"a_PROB", {1000, 500}, 1200, {500, 250}},
        {"a_WIDE_TC", {800, 600}, 808, {400, 202}},     {"a_WIDE_BC", {800, 600}, 808, {400, 398}},
        {"a_WIDE_TR", {800, 600}, 808, {396, 398}},     {"a_WIDE_BR", {800, 600}, 808, {396, 202}},
        {"a_WIDE_TL", {800, 600}, 808, {404, 398}},     {"a_WIDE_BL", {800, 600}, 808, {404, 202}},
        {"a_WIDE_BL_Cat", {800, 600}, 808, {400, 300}},
    };
    for (const auto& [name, screen, width, origin] : cases) {
        const Scene scene{{}, name, screen};
        EXPECT_NEAR(scene.layer.width(), width, 1e-6) << name;
        EXPECT_NEAR(distance(scene.layer.position(), origin), 0, 1e-6) << name;
    }
}

TEST(TapEngine, EachKindOfClipAnswersATapInItsWay)
{
    const struct {
        const char* name;
        std::vector<Label> labels;
        std::vector<int> frames;
        std::vector<std::string> sounds;
    } cases[] = {
        {"a_TAP", {{1, "stop"}, {2, "PS_2_cow_x"}, {3, "PS_19_no"}, {4, "PS_x"}}, {2, 3, 4, 5, 1, 1}, {"cow"}},
        {"a_TAP", {{1, "stop"}, {3, "SYNCPLAY"}}, {2, 1, 1, 1, 1, 1}, {}},
        {"a_SYNC", {{1, "stop"}, {2, "OPS_3_owl"}}, {2, 3, 4, 5, 1, 1}, {"owl"}},
        {"a_LOOP", {{1, "idleStart"}, {2, "idleStop"}, {3, "tapStart"}, {4, "PS_2_cow"}}, {4, 5, 1, 1, 1, 1}, {}},
        {"a_OS", {{1, "stop"}, {2, "OPS_2_cow"}, {3, "OPS_3_owl"}}, {1, 1, 1, 1, 1, 1}, {"cow", "owl"}},
        {"a_TAP_ONLYR", {{1, "stop"}, {2, "PS_2_cow"}, {4, "24"}}, {2, 3, 1, 1, 1, 1}, {"cow"}},
        {"a_TAP_ONLYR_DIS", {{1, "stop"}, {2, "PS_2_cow"}}, {1, 1, 1, 1, 1, 1}, {}},
    };
    for (const auto& [name, labels, frames, sounds] : cases) {
        Scene scene{{{name, thing(5, labels)}}};
        for (int round = 0; round < 2; ++round) {
            scene.tap(scene.layer[name]);
            EXPECT_EQ(scene.watch(scene.layer[name], 6), frames) << name;
            EXPECT_EQ(scene.device.audio.takeNames(), sounds) << name;
        }
    }
}

TEST(TapEngine, AnInnerClipIsHeldWhileItsTappedChildPlays)
{
    const std::pair<const char*, std::vector<int>> cases[] = {{"tapstop", {3, 3, 3, 1, 2}},
                                                              {"tapplay", {3, 3, 3, 4, 5}}};
    for (const auto& [section, frames] : cases) {
        Scene scene{{{"a_INNER", with(thing(9, {{2, section}}), "b_TAP", thing(4, {{1, "stop"}}))}}};
        scene.device.runFrames(2);
        scene.tap(scene.layer["a_INNER"]["b_TAP"]);
        EXPECT_EQ(scene.watch(scene.layer["a_INNER"], 5), frames) << section;
    }
}

TEST(TapEngine, AMultiButtonPlaysItsInnerClipAndIsOffUntilThatEnds)
{
    const Art group = with({}, "c_TAP_M", thing(9, {{1, "stop"}}));
    Scene scene{{{"a_INNER", with(thing(4, {{1, "stop"}}), "b_MULTI", group)}}};
    const Clip inner = scene.layer["a_INNER"];
    const Clip button = inner["b_MULTI"]["c_TAP_M"];
    EXPECT_THAT(scene.watch(inner, 2), ElementsAre(1, 1));
    for (int round = 0; round < 2; ++round) {
        scene.tap(button);
        scene.device.runFrames();
        scene.tap(button);
        EXPECT_THAT(scene.watch(inner, 4), ElementsAre(3, 4, 1, 1));
        EXPECT_EQ(button.frame(), 1);
    }
}

TEST(TapEngine, ATriggerStartsTheClipsThatCarryItsName)
{
    const std::pair<const char*, const char*> triggers[] = {
        {"a_SYNC", "SYNCPLAY"}, {"a_TAP_ASYNC", "PLAYANOTHER"}, {"a_TAP", "both"}};
    for (const auto& [name, label] : triggers) {
        Scene scene{{{"b_TAP", thing(6, {{1, "stop"}, {5, name}})},
                     {"c_TAP", thing(6, {{1, "stop"}, {5, "a_"}})},
                     {name, thing(4, {{1, "stop"}, {3, label}})}}};
        scene.tap(scene.layer[name]);
        EXPECT_THAT(scene.watch(scene.layer["b_TAP"], 3), ElementsAre(1, 5, 6)) << name;
        EXPECT_EQ(scene.layer["c_TAP"].frame(), 1) << name;
    }
}

TEST(TapEngine, ALeftRightClipWaitsForItsClockAndPlaysTheSideLastTouched)
{
    ClipBuilder seesaw = thing(8, {{1, "stop"}, {2, "ONLEFT"}, {5, "ONRIGHT"}, {8, "ONLEFT"}});
    seesaw.place("c_SYNCINNER", thing(6, {{2, "ONLEFT"}, {4, "ONRIGHT"}}));
    Scene scene{{{"a_SYNC_D", with(with(seesaw, "ONLEFT", thing(1, {}), -60), "ONRIGHT", thing(1, {}))}}};
    const Clip clip = scene.layer["a_SYNC_D"];
    scene.tap(clip["ONLEFT"]);
    scene.tap(clip["ONRIGHT"]);
    EXPECT_THAT(scene.watch(clip, 6), ElementsAre(1, 1, 5, 6, 7, 1));
    scene.tap(clip["ONLEFT"]);
    EXPECT_THAT(scene.watch(clip, 5), ElementsAre(2, 3, 4, 1, 1));
}

TEST(TapEngine, RunnersCrossTheScreenAndOnlyThoseGoingLeftComeBack)
{
    Scene scene{{{"a_TAP_RUNN", thing(1, {})}, {"b_TAP_RUNP", thing(1, {})}}};
    scene.device.runFrames(7);
    EXPECT_EQ(scene.layer["a_TAP_RUNN"].x(), 840);
    EXPECT_EQ(scene.layer["b_TAP_RUNP"].x(), 49);
}

TEST(TapEngine, AClipThatLeftOnItsCueIsSilentAndANewSceneStopsTheTapSounds)
{
    Scene scene{{{"a_TAP", thing(4, {{1, "stop"}, {2, "PS_2_cow"}})}}};
    scene.tap(scene.layer["a_TAP"]);
    scene.device.runFrames();
    scene.driver._mClip.gotoAndStop(2);
    scene.device.runFrames(5);
    EXPECT_THAT(scene.device.audio.playing(), ElementsAre("cow"));
    scene.driver.checkScene();
    EXPECT_THAT(scene.device.audio.playing(), IsEmpty());
}

} // namespace
} // namespace zunto
