/*
 * Runs the content build on a tiny set of sources in a scratch folder and looks at the files that
 * come out. The fixture holds one good recipe and a curriculum, and a test spoils one of these, or
 * the files on disk, and runs again. Bad input must end in a ContentError whose message names the
 * culprit. Two tests stand apart from the fixture: one on the frames that icons share, and one on
 * the number of parallel jobs.
 */
#include "content/base/cache.h"
#include "content/base/disk.h"
#include "content/base/parallel.h"
#include "content/lettering/lettering.h"
#include "content/movie/content_error.h"
#include "content/pictures/pictures.h"
#include "content/workshop/build.h"
#include "content/workshop/icons.h"
#include "content/workshop/output_folder.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <atomic>
#include <filesystem>
#include <sched.h>
#include <thread>

namespace zunto::content {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Drawing icon(double radius)
{
    return Drawing{}.fill(circle({}, radius), Colour{});
}

// The one good recipe. Its pack sound and its common sound are the same effect, on which the check
// of the archive's contents relies, and it leaves out item 2 so that gaps in the numbers are tried
// too.
Pack popping()
{
    Pack pack{"Pop"};
    pack.movie().place("ball", icon(9));
    pack.sound("bang", Sound::effect("pop"));
    pack.commonSound("Sfx/bang", Sound::effect("pop"));
    pack.item(1, icon(1));
    pack.item(3, icon(3));
    return pack;
}

// Each test gets its own folder, cache and sources. The scratch folder is declared first because
// the cache lies inside it.
class Build : public testing::Test {
protected:
    /// Gives the number of files written.
    int run(const std::string& folder = "out")
    {
        OutputFolder output{scratch / folder};
        build(sources, "*", cache, output);
        // Finishing with the stamp is what lets a later OutputFolder call the folder current.
        output.finish("stamp");
        return output.filesWritten();
    }

    FileSet files(const std::string& folder = "out") const
    {
        FileSet found;
        // The ledger is the output folder's own record and no product of the build, so it is left
        // out of comparisons.
        for (const std::string& path : filesBelow(scratch / folder))
            if (path != "ledger")
                found[path] = readFile(scratch / folder + '/' + path);
        return found;
    }

    // Gives the values of the attributes that an XPath query finds, in the order of the document.
    // The query must select attributes, since the name and value of an element are not read.
    std::vector<std::string> select(const std::string& file, const char* query) const
    {
        pugi::xml_document document;
        document.load_string(files().at(file).c_str());
        std::vector<std::string> values;
        for (const pugi::xpath_node& node : document.select_nodes(query))
            values.emplace_back(node.attribute().value());
        return values;
    }

    ScratchFolder scratch;
    Cache cache{scratch / "cache"};
    Sources sources{.book = {{{"popping", popping}}},
                    .curriculum = "category PHONICS_2 navigatephonics\nletters\n-K- Pop_3\n"
                                  "category SHAPES_3\nsection a,b,c,d,e\nsection f,g,h,i,j\nP-- @popping\n",
                    .shippedFiles = {{"langXML.xml", "<LOADSWF><KO><DATAB>글자</DATAB></KO></LOADSWF>"}},
                    .hostMovie = [] { return MovieBuilder{}; },
                    .iconsMovie = [](const auto&, int) { return MovieBuilder{}; }};
    const std::string archive = "server/zunto_englishApp/Pop_Purchase^Pop.zip";
};

TEST_F(Build, CatalogsListWhatEachGradeHasAndSizesAreTrue)
{
    run();
    EXPECT_THAT(select("app/preK_Data.xml", "//SWF/@NAME"), ElementsAre("logo1", "Pop_1", "Pop_3"));
    EXPECT_THAT(select("app/preK_Data.xml", "//LYRICS/@NAME"), testing::SizeIs(3));
    // The query takes the first entry and those at 4 to 6. Item 3 comes after the heading logo3,
    // and logo4 is listed although no item belongs to it.
    EXPECT_THAT(select("app/kinderGarten_Data.xml", "//SWF[position() = 1 or position() > 3 and position() < 7]/@NAME"),
                ElementsAre("navigatephonics", "logo3", "Pop_3", "logo4"));
    EXPECT_THAT(files().at("app/grade1_Data.xml"), HasSubstr("<LOADSWF />"));
    EXPECT_THAT(select("app/filemanager.xml", "//@size"), ElementsAre(std::to_string(files().at(archive).size())));
    // The raw bytes of the common sound can be found in the archive because the pack's own sound
    // is the same effect and is stored without compression.
    EXPECT_THAT(files().at(archive),
                AllOf(HasSubstr("Pop_Purchase/SWF/Pop.movie"), HasSubstr("Pop_Purchase/Music/bang.mp3"),
                      HasSubstr(files().at("app/CommonSounds/Sfx/bang.mp3"))));
}

TEST_F(Build, GivesTheSameBytesFromNothingAndWritesNothingTwice)
{
    run();
    EXPECT_EQ(run(), 0);
    // Without the cache the second build has to make everything anew, and in another time zone, so
    // a local time written into a file would show as a difference.
    std::filesystem::remove_all(scratch / "cache");
    setenv("TZ", "Far-11", 1);
    // Makes the C library read the changed TZ.
    tzset();
    run("again");
    EXPECT_TRUE(files() == files("again"));
}

TEST_F(Build, TrustsNothingThatWasCutShort)
{
    run();
    const FileSet sound = files();
    EXPECT_TRUE(OutputFolder{scratch / "out"}.isCurrent("stamp"));

    // Damages each thing a stopped build could leave behind: cache entries and an archive cut to
    // 100 bytes, a half-written draft, and a file put by a build that never finished.
    for (const std::string& entry : filesBelow(scratch / "cache"))
        std::filesystem::resize_file(scratch / ("cache/" + entry), 100);
    std::filesystem::resize_file(scratch / ("out/" + archive), 100);
    writeFile(scratch / "out/app/host.movie.7.draft", "half");
    OutputFolder{scratch / "out"}.put("app/filemanager.xml", "of a build that never ended");
    // The put without a finish is enough to make the old stamp count for nothing.
    EXPECT_FALSE(OutputFolder{scratch / "out"}.isCurrent("stamp"));

    run();
    // Also shows that the draft is gone, since files() would list it.
    EXPECT_TRUE(files() == sound);
}

TEST_F(Build, BadInputStopsItAndNamesTheRecipeAndTheThing)
{
    // Each action spoils the pack in one way, beside a text that the message must hold. An icon
    // that looks like that of Pop_3 is refused too, and so is a second, different sound for a path
    // already in use.
    const std::pair<std::function<void(Pack&)>, const char*> cases[] = {
        {[](Pack&) { picture("snark"); }, "\"snark\" has no picture"},
        {[](Pack& pack) { pack.music("Bg", "dirge"); }, "dirge"},
        {[](Pack& pack) { pack.sound("x", Sound::effect("kaboom")); }, "kaboom"},
        {[](Pack&) { lettering("a字", 10, Colour{}); }, "\"字\""},
        {[](Pack& pack) { pack.item("Pop_1", icon(5)); }, "Pop_1"},
        {[](Pack& pack) { pack.item(2, Drawing{}); }, "Other_2"},
        {[](Pack& pack) { pack.item(2, icon(3)); }, "icon of \"Pop_3\""},
        {[](Pack& pack) { pack.item("Stray", icon(5)); }, "\"Stray\" is not in the curriculum"},
        {[](Pack& pack) { pack.voice("bang", "bang"); }, "Pop_Purchase/Music/bang.mp3"},
        {[](Pack& pack) { pack.commonSound("Sfx/bang", Sound::word("bang")); }, "CommonSounds/Sfx/bang.mp3"},
        {[](Pack& pack) { pack.items.front().song("tune", ""); }, "Music/tune.mp3"},
        {[](Pack& pack) { pack.voice("hello", "hello"); }, "install the package festival"},
        {[](Pack& pack) { pack.music("Bg", "lullaby"); }, "install the package fluidsynth"},
    };
    // A good build first, so that what the sound recipe needs is in the cache before the tools
    // disappear.
    run();
    // Copied into a string, because the pointer from getenv may not outlive the setenv below.
    const std::string tools = std::getenv("PATH");
    // With the search path on a folder without programs, the outside tools cannot be found, and
    // the last two cases must say which package to install.
    setenv("PATH", scratch.path().c_str(), 1);
    sources.curriculum += "P-- Other*\n";
    sources.book.recipes.resize(2);
    for (const auto& [spoil, thing] : cases) {
        sources.book.recipes[1] = {"spoilt", [&spoil = spoil] {
                                       // Shares the archive folder Pop_Purchase with the good
                                       // recipe, which is how their files can clash, but names its
                                       // own items Other.
                                       Pack pack{"Pop", "Other"};
                                       pack.item(icon(7));
                                       spoil(pack);
                                       return pack;
                                   }};
        EXPECT_THAT([&] { run(); }, ThrowsMessage<ContentError>(AllOf(HasSubstr("spoilt"), HasSubstr(thing))));
    }
    setenv("PATH", tools.c_str(), 1);
}

/// A child's name misspelt in a recipe, or left out, would show only when the game cannot find it.
TEST_F(Build, AChildThatTheGameLooksForAndTheMovieLacksStopsItWithBothNames)
{
    // Builds a scene with two fruits and one more child at the top. The name aple_fruit is
    // misspelt on purpose, so that a promise of apple_fruit is broken.
    const auto nest = [](Pack& pack) {
        ClipBuilder scene;
        scene.place("pear_fruit", icon(4));
        scene.place("aple_fruit", icon(4));
        pack.movie().place("scene", scene);
        pack.movie().place("confity", icon(2));
    };
    // A null pointer means that the build must succeed. A path may not go below a plain drawing
    // either, as with the stalk of the pear, and a run from 1 to 2 is reported by its first
    // missing name.
    const std::pair<contract::Promises, const char*> cases[] = {
        {{"scene", "scene/pear_fruit", "confity"}, nullptr},        {{"scene/apple_fruit"}, "\"scene/apple_fruit\""},
        {{"scene/pear_fruit/stalk"}, "\"scene/pear_fruit/stalk\""}, {{"confity/victory"}, "\"confity/victory\""},
        {contract::Promises{}.addRun("anima", 1, 2), "\"anima1\""},
    };
    // Makes room for the second recipe, which the loop replaces on each turn.
    sources.book.recipes.push_back({});
    sources.curriculum += "P-- Other\n";
    for (const auto& [promises, missing] : cases) {
        sources.book.recipes[1] = {"FindTheFruit", [&nest, &promises = promises] {
                                       Pack pack{"Pop", "Other"};
                                       pack.item(icon(7));
                                       nest(pack);
                                       pack.promise(promises);
                                       return pack;
                                   }};
        if (missing)
            EXPECT_THAT([&] { run(); },
                        ThrowsMessage<ContentError>(
                            AllOf(HasSubstr("FindTheFruit: "), HasSubstr("no child " + std::string{missing}))));
        else
            EXPECT_NO_THROW(run());
    }
}

TEST(Icons, ShareTheirFrameAndLookAsTheyDid)
{
    // Items a and b begin with the same two figures and c has nothing in common with them, so the
    // shared part has to be found without changing how any of the three looks.
    const Drawing frame = icon(50).add(icon(40));
    const Item items[]{{"a", Drawing{frame}.add(icon(1))}, {"b", Drawing{frame}.add(icon(2))}, {"c", icon(3)}};
    const auto icons = iconsOf({{.item = &items[0]}, {.item = &items[1]}, {.item = &items[2]}});
    for (std::size_t i = 0; i < icons.size(); ++i)
        EXPECT_TRUE(icons[i].icon.still().figures() == items[i].icon.still().figures());
    // The lowest placement in the second icon must be the shared frame alone, without the item's
    // own circle.
    const Art lower{std::get<Timeline>(icons.at(1).icon.symbol()->body).placements.at(0).symbol};
    EXPECT_TRUE(lower.still().figures() == frame.figures());
}

TEST_F(Build, AFaultyCurriculumStopsIt)
{
    const std::string sound = sources.curriculum;
    // @popping has already put Pop_3 into SHAPES_3, so naming it again makes it a double. PK1 is a
    // valid set of marks, but KP1 has them in the wrong order.
    const std::pair<const char*, const char*> cases[] = {
        {"PK1 Plop_*", "line 8: no recipe makes \"Plop_*\""},
        {"P-- Pop_3", "popping: the item \"Pop_3\" is twice in the category SHAPES_3"},
        {"KP1 Pop_1", "line 8: \"KP1\""},
        {"section One,Two", "line 8: \"One,Two\""},
        {"section a,b,c,d,e", "line 8: the section \"a,b,c,d,e\" is there twice"},
        {"category SHAPES_3", "line 8: the category SHAPES_3 is there twice"},
        {"section 字,b,c,d,e\n--1 Pop_1", "Baloo lacks \"字\""},
    };
    for (const auto& [line, message] : cases) {
        // Starts from the good text each time, so that one fault does not hide the next.
        sources.curriculum = sound + line;
        EXPECT_THAT([&] { run(); }, ThrowsMessage<ContentError>(HasSubstr(message)));
    }
}

// The content build and the playtest may be given a few cores of a large machine, as `taskset` does.
TEST(Parallel, RunsNoMoreJobsAtOnceThanTheCoresItMayUse)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    // Picks the first core that the process already has, since core 0 may not be among them.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &one);
            break;
        }
    }
    // The 0 means the calling thread, and threads that it starts afterwards inherit the limit.
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    std::atomic<int> running = 0;
    std::atomic<int> most = 0;
    parallelFor(8, [&](std::size_t) {
        const int now = ++running;
        most = std::max(most.load(), now);
        // Keeps the job running long enough for a second one, if there were any, to overlap with
        // it.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        --running;
    });
    // Has to be read while the limit holds. The old set of cores is put back before the checks, so
    // later tests run with all of them.
    const unsigned cores = usableCores();
    sched_setaffinity(0, sizeof before, &before);
    EXPECT_EQ(cores, 1U);
    EXPECT_EQ(most, 1);
}

} // namespace
} // namespace zunto::content
