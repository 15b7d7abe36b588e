/*
 * Builds the small world that the application tests run in: an application folder with catalogs
 * and icons, a server folder with archives, and drivers and services that write down what is asked
 * of them. The constructor fills both folders and then calls restart(), which puts a new host on
 * them, so the order matters. The tests' expectations rest on the exact lists here, and a changed
 * item, archive or order can alter several tests. What is downloaded or stored stays for the next
 * restart() within the same test.
 */
#include "tests/app/journey.h"

#include "content/shell/shell_movies.h"
#include "content/workshop/archive.h"
#include "runtime/files/packs.h"
#include "runtime/movie/movie_file.h"
#include "tests/playtest/kit/listing.h"

#include <fmt/format.h>

namespace zunto {
namespace {

using namespace content;
using Record = std::vector<std::string>;

std::string item(std::string_view name, std::string_view type, std::string_view text, std::string_view more = "")
{
    // Nothing is escaped, so the arguments must be valid XML as they stand; more holds whole
    // attributes.
    return fmt::format(R"(<SWF NAME="{}" TYPE="{}" {}>{}</SWF><LYRICS NAME=""/>)", name, type, more, text);
}

std::string game(std::string_view name, std::string_view file)
{
    // The path is the one that writeServer() packs: a gives Toy_Purchase/SWF/a.movie, found in
    // Toy_Purchase^a.zip.
    return item(name, "GAME", fmt::format("Toy_Purchase/SWF/{}.movie", file));
}

std::string header(int number)
{
    // One text for each interface language, in the order of their positions: the fourth is
    // Chinese, so header 1 then reads zh1.
    return item(fmt::format("logo{}", number), "LOGO", fmt::format("en{0},ko{0},es{0},zh{0},pt{0}", number));
}

std::string catalog()
{
    std::string many = header(1);
    for (int number = 1; number <= 24; ++number)
        many += game(fmt::format("Toy_{}", number), "a");
    // WHATSNEW_0 has two headers in a row and a Toy without a number, which its driver reports as
    // 0. In RHYMES_3 no item can be played in its test: damaged is spoiled after the download,
    // bare has no children, and Nobody has no driver. SIGHTWORDS_6 is an empty category.
    const std::pair<std::string_view, std::string> categories[]{
        {"WHATSNEW_0", header(1) + game("Toy_1", "c") + game("Toy_2", "a") + header(2) + header(3) +
                           game("Toy_3", "b") + game("Toy", "a")},
        {"LEARNABC_1", item("navigateABC", "GAME", "") + header(1) + game("Toy_1", "a") + header(2) +
                           item("ToyLettersABC_1", "TRACE", "Toy_Purchase/SWF/a.movie") + header(3) +
                           game("Toy_2", "b") + game("Toy_3", "b")},
        {"PHONICS_2", item("ant_1", "COMMONCLASS", "Toy_Purchase/SWF/a.movie",
                           R"(ACTIVITYTYPE="Toy" ACTIVITYNUM="3" SOUNDARRAY="x,y" STARTSOUND="Tap it")")},
        {"RHYMES_3", game("Toy_1", "damaged") + game("Toy_2", "bare") + game("Nobody", "a")},
        {"FLASHCARDS_4", game("Toy_1", "a")},
        {"LEARNTOREAD_5", header(1) + item("Tale", "STORY", "TaleSWF.movie")},
        {"SIGHTWORDS_6", ""},
        {"SPELLING_7", header(1) + item("Tale", "STORY", "TaleSWF.movie") + game("ToyFlashCard_1", "a")},
        {"NOUNS_8", many},
    };
    std::string xml;
    for (const auto& [key, items] : categories)
        xml += fmt::format("<{0}>{1}</{0}>", key, items);
    return "<LOADSWF>" + xml + "</LOADSWF>";
}

Drawing square()
{
    return Drawing{}.fill(rectangle({0, 0, 200, 200}), Colour::rgb(0x808080));
}

void writeApplication(const std::string& folder)
{
    for (const char* file : {"/host.movie", "/loadFonts.movie", "/langXML.xml"})
        writeFile(folder + file, readFile(builtApplicationFolder() + file));
    // Names under .invalid are reserved never to resolve, so a request that reached a real network
    // would find no host.
    writeFile(folder + "/settings.json", R"({"makerSite": "https://maker.example",
                                             "probeSites": ["https://content.zunto.invalid/"],
                                             "contentScript": "https://content.zunto.invalid/script"})");
    writeFile(folder + "/filemanager.xml", "<filemanager/>");
    // There is none for grade1, and a home test relies on its absence.
    writeFile(folder + "/preK_Data.xml", catalog());
    writeFile(folder + "/kinderGarten_Data.xml", "<LOADSWF/>");

    std::vector<NamedIcon> icons;
    // Covers every catalog item but the headers and navigateABC, so a new name in catalog()
    // belongs here too.
    for (const char* name : {"Toy", "ToyLettersABC_1", "ant_1", "Nobody", "Tale", "ToyFlashCard_1"})
        icons.push_back({name, square()});
    for (int number = 1; number <= 24; ++number)
        icons.push_back({fmt::format("Toy_{}", number), square()});
    writeFile(folder + "/icons.movie", writeMovie(iconsMovie(icons, 3).movie()));
}

void writeServer(const std::string& folder)
{
    writeFile(folder + "/script", "https://content.zunto.invalid/");
    MovieBuilder toy;
    // The squares span 200 to 400 and 500 to 700 across, so a tap hits one of them at most.
    toy.place("goal", square()).at(200, 200);
    toy.place("out", square()).at(500, 200);
    const std::string whole = writeMovie(toy.movie());
    const FileSet movies{
        {"a", whole}, {"b", whole}, {"c", whole}, {"damaged", whole}, {"bare", writeMovie(MovieBuilder{}.movie())}};
    for (const auto& [name, bytes] : movies)
        writeFile(folder + "/Toy_Purchase^" + name + ".zip", zipped({{"Toy_Purchase/SWF/" + name + ".movie", bytes}}));
    // The story has data but no movie, so it downloads well and then cannot be opened.
    writeFile(folder + "/Tale.zip", zipped({{"Tale/DATA/storiesData.xml", "<STORIES/>"}}));
}

struct ToyGame : Game {
    ToyGame(Stage& stage, Record* starts) : Game(stage, "Toy"), starts(starts) {}
    void start() override
    {
        // Toy_22 gives "game 22 actHome": the number and the name of the back button.
        starts->push_back(fmt::format("game {} {}", content.number(), buttons().back().name()));
        scope.onTap(movie["goal"], [this] { finish(); });
        // The third keeps the child in the game: no skip, and a back of its own that goes on to the next item.
        if (content.number() == 3) {
            buttons().hideSkip();
            buttons().hideBack();
            addOwnBackButton([this] {
                starts->push_back("own back");
                finish();
            });
        }
    }
    // Belongs to the fixture, which declares it before the stroll and so destroys it after the
    // host.
    Record* starts;
};

struct ToyActivity : Activity {
    ToyActivity(Stage& stage, const std::string& word, Record* starts) : Activity(stage, word), starts(starts) {}
    void start() override
    {
        starts->push_back(fmt::format("{} {} {}", phonicsStr, totalObjs, fmt::join(soundArr, "+")));
    }
    Record* starts;
};

struct ToyLetters : Tracing {
    explicit ToyLetters(Stage& stage) : Tracing(stage, "Toy") {}
    void start() override
    {
        scope.onTap(movie, [this](const PointerEvent& tap) {
            // Must be set before finish(): with it the next item follows, without it the catalog
            // returns.
            _gameOver = tap.target.name() == "goal";
            finish();
        });
    }
};

struct RecordingServices : Services {
    explicit RecordingServices(Record& asked) : asked(asked) {}
    void categoryOpened(std::string_view key) override { asked.push_back(fmt::format("category {}", key)); }
    void gameOpened(std::string_view name) override { asked.push_back(fmt::format("game {}", name)); }
    void settingsOpened() override { asked.push_back("settings"); }
    void showRateBox() override { asked.push_back("rate box"); }
    void openRatePage() override { asked.push_back("rate page"); }
    Record& asked;
};

} // namespace

Journey::Journey()
{
    writeApplication(folders / "app");
    writeServer(folders / "server");
    restart();
}

void Journey::TearDown()
{
    // A problem left on the stage fails the test; one that expects a problem has to take it first.
    for (const Problem& problem : device().stage.takeProblems())
        ADD_FAILURE() << problem.detail;
}

void Journey::restart(Size size, std::string deviceLanguage)
{
    const auto makeHost = [this](Stage& stage, Settings settings) {
        DriverRegistry drivers;
        // Toy stands for a game and for an activity: Toy_1 gets the first, and ant_1, with
        // ACTIVITYTYPE Toy, the second.
        drivers.add<ToyGame>("Toy", &starts);
        drivers.add<ToyGame>("ToyFlashCard", &starts);
        drivers.add<ToyActivity>("Toy", &starts);
        drivers.add<ToyLetters>("ToyLetters");
        return std::make_unique<stories_MainDoc>(stage, std::move(settings), std::move(drivers),
                                                 std::make_unique<RecordingServices>(asked));
    };
    // The old host has to go first, or two of them would be alive on one storage folder while the
    // new one is built.
    stroll.reset();
    stroll = std::make_unique<Stroll>(StrollOptions{.device = {.size = size,
                                                               .applicationFolder = folders / "app",
                                                               .serverFolder = folders / "server",
                                                               .storageFolder = folders / "storage"},
                                                    .deviceLanguage = std::move(deviceLanguage),
                                                    .standInSoundLength = 3s,
                                                    .makeHost = makeHost});
}

void Journey::goToCategory(std::string_view key)
{
    stroll->goToCatalog("preK");
    stroll->scrollAndTap(key);
}

void Journey::downloadAll()
{
    tap("downloadbutton");
    // Time for the transfers, with no check that they ended, so a stalled one is still under way
    // afterwards.
    device().run(3s);
}

void Journey::backKey() const
{
    device().stage.backKey();
    device().runFrames(2);
}

std::string Journey::playing() const
{
    const RunningItem* running = host().launcher.running();
    return running && running->driver ? running->item.name : "";
}

std::vector<std::string> Journey::panel() const
{
    Record names;
    for (const Clip& child : onScreen("icons_panel").children())
        names.push_back(child.name());
    return names;
}

std::vector<std::string> Journey::marked() const
{
    Record names;
    for (const Clip& child : onScreen("icons_panel").children()) {
        if (const Clip mark = child.find("downbtn"); mark && mark.visible())
            names.push_back(child.name());
    }
    return names;
}

std::string Journey::inPacks(std::string_view path) const
{
    return fmt::format("{}/{}/{}", folders / "storage", packsRoot, path);
}

std::vector<std::string> Journey::fetched() const
{
    Record archives;
    // Requests, not arrivals: a stalled or repeated one is listed as well.
    for (const std::string& address : device().network.requests) {
        if (address.ends_with(".zip"))
            archives.push_back(address.substr(address.rfind('/') + 1));
    }
    return archives;
}

} // namespace zunto
