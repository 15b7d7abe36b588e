/*
 * Runs a stage on a clock that moves by jumps. A step sets the clock to the next moment at which
 * the stage or the network has something due, then lets both work within one turn; the run methods
 * repeat steps until their own end is reached. Input goes through the same kind of turn, so the
 * hooks surround it as well.
 */
#include "platform/headless/headless_device.h"

#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"
#include "platform/graphics/typesetter.h"
#include "platform/io/local/disk_file_system.h"
#include "platform/io/local/zip_archives.h"
#include "runtime/ports/device.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace zunto {

struct HeadlessDevice::Parts {
    Parts()
    {
        // mkdtemp writes the real name over the X's, so `scratch` names the folder from here on.
        if (!mkdtemp(scratch.data()))
            throw std::runtime_error{"cannot make " + scratch};
    }
    ~Parts() { (void)disk.remove(scratch); }

    HeadlessOptions completed(HeadlessOptions options)
    {
        const auto provide = [this](std::string& folder, const char* name) {
            if (folder.empty())
                std::filesystem::create_directory(folder = scratch + name);
        };
        provide(options.applicationFolder, "/application");
        provide(options.serverFolder, "/server");
        provide(options.storageFolder, "/storage");
        options.fileSystem = options.fileSystem ? options.fileSystem : &disk;
        return options;
    }

    std::string scratch = std::filesystem::temp_directory_path() / "zunto-XXXXXX";
    DiskFileSystem disk;
    ZipArchives archives;
    Typesetter text;
    PictureDecoder images;
    // Filled by the initialiser of `stage`, since it refers to members that are made after these
    // parts.
    std::optional<Device> ports;
    int turnsAtThisMoment = 0;
};

// The order in which the class declares its members counts: `parts` first, then the options
// completed with it, then the clock that audio and network take, and `stage` last. They go in
// reverse, so the scratch folder outlasts the stage.
HeadlessDevice::HeadlessDevice(HeadlessOptions given)
    : parts(std::make_unique<Parts>()), options(parts->completed(std::move(given))), audio(clock),
      network(clock, {parts->disk, options.serverFolder}), system(typicalDevice(options.platform, options.size)),
      stage(parts->ports.emplace(Device{clock, audio, parts->text, parts->images, *options.fileSystem,
                                        options.network ? *options.network : network, parts->archives, system,
                                        options.applicationFolder, options.storageFolder, options.seed}),
            options.size)
{
}

// Defaulted here because destroying `parts` needs the complete type.
HeadlessDevice::~HeadlessDevice() = default;

void HeadlessDevice::step(Duration latest)
{
    // Work that always asks for more at once would stop this clock for good, which it cannot do to a real one.
    constexpr int turnsThatTakeNoTime = 1000;
    const Duration before = clock.now();
    const Duration earliest = parts->turnsAtThisMoment < turnsThatTakeNoTime ? before : before + 1ms;
    // A wake time already past leaves the clock where it is. After 1000 turns at one moment it
    // moves by at least 1 ms, even beyond `latest`.
    clock.moveTo(std::max(earliest, std::min({stage.nextWake(), network.nextWake(), latest})));
    parts->turnsAtThisMoment = clock.now() == before ? parts->turnsAtThisMoment + 1 : 0;
    turn([this] {
        network.deliver();
        stage.advance();
    });
}

void HeadlessDevice::turn(const std::function<void()>& action) const
{
    if (beforeTurn)
        beforeTurn();
    action();
    if (afterTurn)
        afterTurn();
}

void HeadlessDevice::run(Duration span)
{
    runUntil([] { return false; }, span);
}

void HeadlessDevice::runFrames(int count)
{
    const std::uint64_t last = stage.ticks() + static_cast<std::uint64_t>(count);
    while (stage.ticks() < last)
        step(clock.now() + fromSeconds(1 / stage.frameRate()));
}

bool HeadlessDevice::runUntil(const std::function<bool()>& done, Duration limit)
{
    const Duration end = clock.now() + limit;
    while (!done()) {
        // At the limit itself, steps go on while something is still due. With a limit of 100 ms
        // and wakes at 40 and 100, both are served before this gives up.
        if (clock.now() > end || (clock.now() == end && std::min(stage.nextWake(), network.nextWake()) > end))
            return false;
        step(end);
    }
    return true;
}

void HeadlessDevice::press(Point position)
{
    turn([&] { stage.press(position); });
}

void HeadlessDevice::move(Point position)
{
    turn([&] { stage.move(position); });
    run(17ms);
}

void HeadlessDevice::release(Point position)
{
    turn([&] { stage.release(position); });
}

void HeadlessDevice::tap(Point position)
{
    press(position);
    release(position);
}

void HeadlessDevice::drag(Point from, Point to, int moves)
{
    press(from);
    // The last move lands on `to` itself. With no moves, the press at `from` is followed directly
    // by the release at `to`.
    for (int i = 1; i <= moves; ++i)
        move(mix(from, to, double(i) / moves));
    release(to);
}

Image HeadlessDevice::snapshot(double scale) const
{
    const auto pixels = [scale](double units) { return static_cast<int>(std::lround(units * scale)); };
    Image image = blankImage(pixels(options.size.width), pixels(options.size.height), stageColour);
    drawTree(image, stage.root().node(), Matrix::scaling(scale, scale));
    return image;
}

void HeadlessDevice::savePng(const std::string& file, double scale) const
{
    // The member of the same name hides the free function, hence the qualifier.
    if (const auto saved = zunto::savePng(snapshot(scale), file); !saved)
        throw std::runtime_error{saved.error()};
}

} // namespace zunto
