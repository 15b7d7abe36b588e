#include "content/sound/signal/mp3.h"
#include "player/stories/story_data.h"
#include "runtime/files/files.h"
#include "runtime/files/packs.h"
#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>

namespace zunto {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

std::vector<Listing> stories()
{
    std::vector<Listing> all = distinctItems("*");
    std::erase_if(all, [](const Listing& listing) { return listing.item.type != "STORY"; });
    EXPECT_FALSE(all.empty());
    return all;
}

bool tap(Visit& visit, std::string_view button)
{
    return visit.child.tapAny(visit.child.seen(visit.stage().root(), button));
}

bool reachesEndMenu(Visit& visit)
{
    return visit.child.waitUntil([&] { return bool(visit.stage().root().find("menuAndReply")); }, 2min);
}

void expectAGoodPage(Visit& visit)
{
    const Clip screen = visit.stage().root();
    const Rect text = screen["lyMc"].rootBounds();
    EXPECT_FALSE(screen["lyMc"].field("lyTxt").text().empty());
    EXPECT_GT(text.x, screen["homebtn"].rootBounds().right());
    EXPECT_GT(text.y, 0);
    EXPECT_LT(text.bottom(), visit["paper_WIDE_TC"].rootBounds().bottom());
    EXPECT_LE(visit["picture_BC"].rootBounds().y, visit["paper_WIDE_TC"].rootBounds().bottom() - 20);

    const std::vector<Clip> things = visit["picture_BC"].childrenContaining("_TAP");
    EXPECT_GE(things.size(), 2U);
    for (const Clip& thing : things) {
        EXPECT_TRUE(visit.child.tap(thing)) << thing.name();
        EXPECT_GT(thing.frame(), 1) << thing.name();
        EXPECT_THAT(visit.takeHeard(), ElementsAre(testing::StartsWith("tap "))) << thing.name();
    }
}

TEST(Stories, AChildCanReadEachAloneTouchingAllInItsPictures)
{
    for (const Listing& story : stories()) {
        for (const Size size : {Size{1024, 768}, Size{1280, 800}, Size{1600, 720}}) {
            Visit visit{story, {.size = size}};
            ASSERT_TRUE(tap(visit, "myself"));
            do {
                SCOPED_TRACE(fmt::format("{}, page {}, {} wide", story.item.name, visit.movie().frame(), size.width));
                visit.takeHeard();
                expectAGoodPage(visit);
            } while (tap(visit, "btnNxt"));

            visit.child.wait(20s);
            EXPECT_TRUE(visit.movie().atLastFrame());
            EXPECT_EQ(visit.timesHeard("snd_*"), 0);
            EXPECT_TRUE(tap(visit, "homebtn") && visit.over());
            EXPECT_EQ(visit.device.audio.played().back().name, "SfxBeep3");
            EXPECT_FALSE(visit.device.audio.played().back().stoppedAt);
            visit.leave();
            EXPECT_THAT(visit.problems(), IsEmpty());
        }
    }
}

TEST(Stories, TheEndMenuIsSilentAndItsReplaySkipsTheOptions)
{
    Visit visit{"PupsRedBall"};
    EXPECT_THAT(visit.device.audio.playing(), testing::UnorderedElementsAre("mainbg", "OptMusic"));
    tap(visit, "forme");
    ASSERT_TRUE(reachesEndMenu(visit));
    EXPECT_THAT(visit.device.audio.playing(), IsEmpty());
    EXPECT_FALSE(tap(visit, "homebtn"));

    tap(visit, "btnreplay");
    EXPECT_THAT(visit.device.audio.playing(), ElementsAre("mainbg", "snd_PupsRedBall_sc1"));
    ASSERT_TRUE(reachesEndMenu(visit));
    visit.leave();
    EXPECT_TRUE(visit.over());
    EXPECT_THAT(visit.problems(), IsEmpty());
}

TEST(Stories, OneThatCannotBeReadLeadsBackToTheCatalog)
{
    const std::pair<const char*, const char*> damages[] = {
        {"OPTION_BG/PupsRedBall_OPTIONBG.movie", "noise"},
        {"SWF/PupsRedBall_SWF.movie", "noise"},
        {"DATA/storiesData.xml", "<STORIES><STORY title='PupsRedBall'>"},
        {"DATA/storiesData.xml", "<STORIES><STORY title='Another'/></STORIES>"},
    };
    for (const auto& [file, bytes] : damages) {
        Visit visit{"PupsRedBall"};
        visit.leave();
        ASSERT_TRUE(visit.stage().files().write(inPacks("PupsRedBall") / file, bytes));
        ASSERT_TRUE(tap(visit, "PupsRedBall"));
        tap(visit, "forme");
        visit.child.wait(1s);
        EXPECT_THAT(visit.child.seen(visit.stage().root(), "PupsRedBall"), testing::SizeIs(1)) << file;
        EXPECT_FALSE(visit.sounding("mainbg")) << file;
        visit.leave();
        EXPECT_THAT(visit.problems(), IsEmpty()) << file;
    }
}

/// In decibels below full scale, between two times in seconds.
double level(const content::Samples& samples, double from, double to)
{
    const auto at = [&](double time) { return std::min(content::samplesIn(fromSeconds(time)), samples.size()); };
    double energy = 1e-9;
    for (std::size_t i = at(from); i < at(to); ++i)
        energy += samples[i] * samples[i];
    return 10 * std::log10(energy / ((to - from) * content::sampleRate));
}

void expectTrueTimes(const StoryScene& scene, const content::Samples& narration)
{
    constexpr double silence = -50;
    const std::vector<double>& times = scene.wordTimes;
    ASSERT_EQ(std::ssize(times), std::ranges::count(scene.text, ' ') + 1);
    EXPECT_TRUE(std::ranges::is_sorted(times, std::less_equal{}));
    // A word may begin with a closed mouth or a soft "th", which are next to silent.
    for (const double time : times)
        EXPECT_GT(level(narration, time, time + 0.2), silence) << "nothing is said at " << time;
    // And the other way round: wherever the voice comes in after a pause, a word's time is there.
    const double length = toSeconds(content::lengthOf(narration.size()));
    for (double time = 0.2; time < length; time += 0.01) {
        if (level(narration, time - 0.2, time) < silence - 10 && level(narration, time, time + 0.01) > silence) {
            EXPECT_THAT(times, Contains(testing::DoubleNear(time, 0.12)));
        }
    }
}

TEST(Stories, EachWordsTimeIsWhereItsSoundBegins)
{
    for (const Listing& story : stories()) {
        Visit visit{story};
        const std::string& name = story.item.name;
        const auto read = [&](std::string path) { return visit.stage().files().read(inPacks(name) / path).value(); };
        const std::string data = readStoryData(read("DATA/storiesData.xml")).at(name);
        tap(visit, "myself");
        for (int page = 1; page <= visit.movie().frameCount(); ++page) {
            SCOPED_TRACE(sceneOf(data, page).text);
            expectTrueTimes(sceneOf(data, page),
                            content::decodeMp3(read(fmt::format("MUSIC/snd_{}_sc{}.mp3", name, page))).value());
        }
    }
}

} // namespace
} // namespace zunto
