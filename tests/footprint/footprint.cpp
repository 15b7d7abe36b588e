/*
 * Plays the application on a virtual clock and measures its memory in three legs: screens and
 * catalogs, then the items, then two equal rounds over a sample of them. Readings go to standard
 * output as one JSON object a line; a failure ends the run with a message on stderr and exit code
 * 1. The resident peak is the kernel's high-water mark for the whole process, so each leg's figure
 * includes the legs before it, and only the heap reading can fall again.
 */
#include "platform/program/desktop.h"
#include "platform/program/options.h"
#include "tests/footprint/hurried_run.h"

#include <fmt/core.h>

#include <fstream>
#include <malloc.h>
#include <set>

namespace {

using namespace zunto;

constexpr double mebibyte = 1 << 20;
constexpr std::size_t itemsInARound = 500;
constexpr Duration glance = 100ms;

// The loop stops just after the label, so the next thing to read is the number, in kibibytes.
// Without the label the stream has already failed, the number stays 0, and so does the result.
double peakResidentMib()
{
    std::ifstream status{"/proc/self/status"};
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

double heapMib()
{
    // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, hence
    // the sum.
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / mebibyte;
}

/// Goes everywhere in one run of the application, and prints a line wherever its peak of memory has risen.
class Tour {
public:
    explicit Tour(HurriedRun& run) : run(run), host(run.host) {}

    void seeScreens()
    {
        run.waitUntil([this] { return host.scene() == Scene::HomeScreen; }, "the home screen");
        // The order is a route through the application: each button must be within reach when its
        // turn comes, or the tap throws and the tour ends.
        for (const char* button : {"rateus", "btnNo", "cancelBtn", "homescreen", "settingbutton", "one", "nine",
                                   "eight", "five", "setLanguage", "actHome"}) {
            run.tap(button);
            run.pass(1s);
            note(button);
        }
        for (const char* grade : {"preK", "kinderGarten", "grade1"})
            seeCatalog(grade);
    }

    /// The first item of each driver is played to its end.
    void seeItems()
    {
        std::set<std::string> drivers;
        for (const Listing& listing : items) {
            // Inserting succeeds only for a driver not met before, so drivers A, A, B get ten
            // minutes, a glance and ten minutes.
            run.visit(listing, drivers.insert(listing.driver).second ? 10min : glance);
            note(listing.item.name);
        }
        fmt::print(R"({{"items":{},"peak_resident_mib":{:.1f}}})"
                   "\n",
                   items.size(), peakResidentMib());
    }

    /// The same items twice over, so that both readings find the same things in the caches.
    void measureGrowth()
    {
        const auto heapAfterARound = [this] {
            // Spreads the round evenly over the list: of 1500 items it takes numbers 0, 3, 6 and
            // so on, and of 250 it takes each one twice in a row.
            for (std::size_t i = 0; i < itemsInARound; ++i)
                run.visit(items[i * items.size() / itemsInARound], glance);
            run.pass(2s);
            return heapMib();
        };
        const double before = heapAfterARound();
        const double after = heapAfterARound();
        fmt::print(R"({{"items_opened":{},"heap_mib":{:.2f},"heap_growth_mib":{:.2f},"peak_resident_mib":{:.1f}}})"
                   "\n",
                   itemsInARound, after, after - before, peakResidentMib());
    }

private:
    void seeCatalog(const char* grade)
    {
        run.tap(grade);
        run.waitUntil([this] { return host.catalog.ready(); }, grade);
        const Clip root = host.stage.root();
        for (const Clip& tab : root["Cat_container"]["Cat_content"].childrenContaining("_")) {
            host.stage.turn([&] { host.catalog.loadCategoryBtn(tab.name()); });
            const Clip panel = root["rightVert_content"]["icons_panel"];
            // Scrolls until a turn of the wheel no longer moves the panel up: with y at 0, -160,
            // -200, -200 it stops at the repeat. Starting from 1 lets a panel at 0 into the loop.
            for (double before = 1; panel.y() < before; run.pass(50ms)) {
                before = panel.y();
                host.stage.wheel(host.centre(), 0.15 * host.screen.height);
            }
            note(tab.name());
        }
        run.tap("actHome");
    }

    // The rise is counted from the last line printed, not from the last call, so two rises of 0.3
    // together make a line.
    void note(std::string_view place)
    {
        if (peakResidentMib() >= peak + 0.5)
            fmt::print(R"({{"at":"{}","peak_resident_mib":{:.1f}}})"
                       "\n",
                       place, peak = peakResidentMib());
        // Lines already printed must survive if the application crashes further on.
        std::fflush(stdout);
    }

    HurriedRun& run;
    stories_MainDoc& host;
    const std::vector<Listing> items = distinctItems("*");
    double peak = 0;
};

} // namespace

/// The application itself, with its options, and with the robots inside to play it.
int main(int argc, char** argv)
try {
    const Result<Options> options = parseOptions(std::vector<std::string_view>{argv + 1, argv + argc});
    // Errors that come as results are thrown, so that they share the report below with those the
    // tour throws.
    if (!options)
        throw std::runtime_error{options.error()};
    VirtualClock clock;
    HurriedAudio audio;
    const Result<> ran = runOnDesktop(*options, clock, audio, [&](StageWindow& window, stories_MainDoc& host) {
        HurriedRun run{clock, window, host};
        Tour tour{run};
        tour.seeScreens();
        tour.seeItems();
        tour.measureGrowth();
    });
    if (!ran)
        throw std::runtime_error{ran.error()};
} catch (const std::exception& error) {
    fmt::print(stderr, "zunto-footprint: {}\n", error.what());
    return 1;
}
