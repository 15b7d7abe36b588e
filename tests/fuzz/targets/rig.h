#pragma once

#include "app/host.h"
#include "content/base/disk.h"
#include "platform/headless/headless_device.h"

namespace zunto {

/// The application on a small screen, at its home screen. One rig serves all inputs of a target, since starting takes
/// far longer than any of them. Its application folder holds what was built, and can take further files.
class FuzzRig {
public:
    FuzzRig();

    /// Draws the stage with both renderers.
    void draw();
    /// Taps a few points of the thing.
    void poke(const Clip& thing);

    content::ScratchFolder applicationFolder;
    HeadlessDevice device;
    std::optional<stories_MainDoc> host;
};

/// A file of the built application folder.
std::string builtFile(std::string_view name);

} // namespace zunto
