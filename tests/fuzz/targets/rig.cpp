/*
 * Starts the application on a headless device over a scratch folder, and returns once the home
 * screen is up, so that draw() and poke() work on a stage that is already running.
 */
#include "tests/fuzz/targets/rig.h"

#include "platform/graphics/cached_renderer.h"

#include <fmt/core.h>

#include <filesystem>

namespace zunto {
namespace {

constexpr auto builtFolder = ZUNTO_CONTENT_DIR "/app";

} // namespace

FuzzRig::FuzzRig() : device({.size = {160, 120}, .applicationFolder = applicationFolder.path()})
{
    // Links the top-level entries; subfolders come along through their link. This must precede
    // readSettings(), which reads from this folder.
    for (const auto& entry : std::filesystem::directory_iterator{builtFolder})
        std::filesystem::create_symlink(entry, applicationFolder / entry.path().filename().string());
    host.emplace(device.stage, readSettings(device.stage.files()).value());
    device.runUntil([this] { return host->scene() == Scene::HomeScreen; });
}

void FuzzRig::draw()
{
    Image picture = device.snapshot();
    CachedRenderer{}.render(picture, device.stage.root().node());
}

void FuzzRig::poke(const Clip& thing)
{
    // Clipped so that the taps stay on the screen: a box from x 10, 100 wide, is tapped at 30, 60
    // and 90.
    const Rect box = thing.rootBounds().intersected({0, 0, device.options.size.width, device.options.size.height});
    for (const double share : {0.2, 0.5, 0.8})
        device.tap({box.x + share * box.width, box.y + share * box.height});
}

std::string builtFile(std::string_view name)
{
    return content::readFile(fmt::format("{}/{}", builtFolder, name));
}

} // namespace zunto
