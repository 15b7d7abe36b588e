#pragma once

#include "runtime/base/geometry.h"

namespace zunto {

struct DeviceInfo;

/// What counts as the screen on Android. On other systems the forms agree.
enum class ScreenForm {
    Plain, ///< The screen's resolution.
    FullScreen, ///< The immersive size where there is one, and else the resolution.
    DisplayRoot ///< The size of the display root.
};

/// The size of the screen in landscape: never higher than wide.
Size displaySettings(const DeviceInfo& device, Size displayRoot, ScreenForm form);

} // namespace zunto
