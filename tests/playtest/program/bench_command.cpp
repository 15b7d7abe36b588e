/*
 * Times how fast items and catalog pages are drawn and opened, and prints the figures as JSON
 * lines. For each item a FrameMeter is put on the device of a Visit, the robot plays, and the way
 * back and the second opening are timed. Each trial gives two rows: the item's own is printed as
 * its report, while the one for the way back goes into the shared Summary. The catalogs follow one
 * after another, and the summary comes last.
 */
#include "platform/graphics/images.h"
#include "tests/graphics/stray_share.h"
#include "tests/playtest/kit/stroll.h"
#include "tests/playtest/kit/visit.h"
#include "tests/playtest/program/each_item.h"
#include "tests/playtest/program/frame_meter.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <mutex>

namespace zunto {
namespace {

using Json = nlohmann::ordered_json;

/// What turns or changes size is softer, which thin lines show.
constexpr double mostStrayShare = 0.001;

double rounded(double value)
{
    // Keeps two decimals: 3.14159 becomes 314.159, then 314, then 3.14.
    return std::round(value * 100) / 100;
}

struct Row {
    std::string item;
    FrameMeter::Frames frames;
    double open = 0;

    std::string line() const
    {
        return Json{{"item", item},
                    {"frame_ms_median", rounded(percentile(frames.cached, 0.5))},
                    {"frame_ms_p99", rounded(percentile(frames.cached, 0.99))},
                    {"plain_frame_ms_median", rounded(percentile(frames.plain, 0.5))},
                    {"open_ms", rounded(open)}}
            .dump();
    }
};

/// A fast frame counts only if it is right: this throws if one of the sample is not what the plain renderer drew.
/// With a folder, it saves both pictures of each.
void checkSamples(FrameMeter& meter, const std::string& folder, const std::string& name)
{
    // The counter lives in the mutable lambda, so the samples of one meter are numbered 001, 002
    // and so on. The meter is held by reference and must outlive its hook, which it does as the
    // hook's owner.
    meter.onSample = [&meter, folder, name, count = 0](const Image& plain) mutable {
        const std::string sample = fmt::format("{}-{:03}", name, ++count);
        const auto saved = [&](const Image& image, const char* kind) {
            return folder.empty() || savePng(image, fmt::format("{}/{}-{}.png", folder, sample, kind));
        };
        // Both pictures are written before they are compared, so a disagreement leaves them in the
        // folder to look at. Without a folder nothing is written and this check passes.
        if (!saved(meter.picture(), "cached") || !saved(plain, "plain"))
            throw std::runtime_error{"cannot write to " + folder};
        if (strayShare(meter.picture(), plain, 1, 32) > mostStrayShare)
            throw std::runtime_error{"the renderers disagree on " + sample};
    };
}

/// The item is downloaded, left, opened again from the catalog and played to its end. `back` is the way out of it.
Row benchItem(const Listing& listing, const PlaytestOptions& options, Row& back)
{
    Visit visit{listing, {.size = options.size, .seed = options.seed}};
    stories_MainDoc& host = *stories_MainDoc::GetInstance();
    FrameMeter meter{visit.device};
    checkSamples(meter, options.shots, listing.item.name);

    // Frames drawn after the host has left the item are not its own.
    meter.counts = [&] { return !visit.over(); };
    visit.child.wait(1s);
    // The condition never holds, so the robot plays until it is done, the item ends or playUntil's
    // usual limit is reached. The wait after it still counts frames while the item is open.
    visit.playUntil([] { return false; });
    visit.child.waitUntil([] { return false; }, 5s);
    // Taking the frames here empties the meter, so those of the way back start from nothing. With
    // both hooks cleared, the later frames all count and are no longer compared.
    Row row{listing.item.name, meter.take()};
    meter.counts = nullptr;
    meter.onSample = nullptr;

    back.open = meter.response([&] { host.gotoScene(Scene::LoadButtons); }, [&] { return host.catalog.ready(); });
    visit.device.run(1s);
    back.frames = meter.take();
    row.open = meter.response([&] { host.catalog.openIcon(listing.item.name); },
                              [&] { return host.launcher.running() && host.launcher.running()->movie; });
    return row;
}

/// Flicks the panel of every category to its end and drags it back a little. Only the frames in which it moves count,
/// and the opening is the slowest of the grade's and of its categories'.
Row benchCatalog(const std::string& grade, const PlaytestOptions& options)
{
    Stroll stroll{{.device = {.size = options.size,
                              .applicationFolder = builtApplicationFolder(),
                              .serverFolder = builtServerFolder()}}};
    stroll.goToGrades();
    CatalogScreen& catalog = stroll.host->catalog;
    FrameMeter meter{stroll.device};
    checkSamples(meter, options.shots, grade);
    Row row{"(scrolling the catalog of " + grade + ")"};
    const auto isReady = [&] { return catalog.ready(); };
    row.open = meter.response([&] { catalog.loadXML(grade); }, isReady);

    const Point low{0.6 * options.size.width, 0.85 * options.size.height};
    const Point high{low.x, 0.25 * options.size.height};
    const Clip root = stroll.device.stage.root();
    const Clip panel = root["rightVert_content"]["icons_panel"];
    double drawnAt = 0;
    // Remembers where the panel stood at the last frame asked about: going from 0 to -40 counts,
    // staying at -40 does not. The call changes drawnAt, so it must be made just once a frame.
    meter.counts = [&] { return std::exchange(drawnAt, panel.y()) != panel.y(); };
    for (const Clip& tab : root["Cat_container"]["Cat_content"].childrenContaining("_")) {
        row.open = std::max(row.open, meter.response([&] { catalog.loadCategoryBtn(tab.name()); }, isReady));
        // Flicks until one no longer moves the panel up. From 0 by way of -300 to an end at -450
        // takes three flicks, the third of which changes nothing. Starting at 1 lets a panel at 0
        // in, and the half second lets it glide before it is compared.
        for (double before = 1; panel.y() < before; stroll.device.run(500ms)) {
            before = panel.y();
            stroll.device.drag(low, high, 16);
        }
        stroll.device.drag(high, low, 60);
        stroll.device.run(1s);
    }
    row.frames = meter.take();
    return row;
}

/// What the items have in common.
class Summary {
public:
    void add(const Row& row, const Row& back)
    {
        // Trials on several workers may add at once. print takes no lock because it is called
        // after reportEachItem has joined them.
        const std::lock_guard lock{mutex};
        const auto append = [](auto& all, const auto& more) { all.insert(all.end(), more.begin(), more.end()); };
        append(slowestBack.frames.cached, back.frames.cached);
        append(slowestBack.frames.plain, back.frames.plain);
        slowestBack.open = std::max(slowestBack.open, back.open);
        if (!row.frames.cached.empty()) {
            // Adding logarithms gives a geometric mean: items drawn 4 and 9 times faster average
            // 6. An item without counted frames is skipped, as both its medians would be 0. Where
            // there are cached frames there is a plain one too, since the first is always sampled.
            logarithms += std::log(percentile(row.frames.plain, 0.5) / percentile(row.frames.cached, 0.5));
            ++items;
        }
    }

    void print() const
    {
        const Json mean{{"items", items}, {"times_faster_geometric_mean", rounded(std::exp(logarithms / items))}};
        fmt::print("{}\n{}\n", slowestBack.line(), mean.dump());
    }

private:
    std::mutex mutex;
    Row slowestBack{"(back to the catalog)"};
    double logarithms = 0;
    int items = 0;
};

} // namespace

bool benchCommand(const PlaytestOptions& options)
{
    PlaytestOptions oneAtATime = options;
    // For reportEachItem 0 jobs means one for each core, so 0 becomes 1 here, while a given 4
    // stays 4.
    oneAtATime.jobs = std::max(options.jobs, 1);
    Summary summary;
    const bool measured = reportEachItem(oneAtATime, [&](const Listing& listing) {
        try {
            Row back;
            const Row row = benchItem(listing, options, back);
            summary.add(row, back);
            return ItemReport{row.line(), true};
        } catch (const std::exception& error) {
            // The report keeps passed at false, so the command fails, but the other items are
            // still measured.
            return ItemReport{Json{{"item", listing.item.name}, {"problem", error.what()}}.dump()};
        }
    });
    for (const char* grade : {"preK", "kinderGarten", "grade1"})
        fmt::print("{}\n", benchCatalog(grade, options).line());
    summary.print();
    return measured;
}

} // namespace zunto
