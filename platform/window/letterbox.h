#pragma once

#include "platform/graphics/surface.h"

namespace zunto {

/// Where a stage lies in a window's pixels: as large as fits, and centred.
struct Letterbox {
    PixelBox screen;
    Matrix view; ///< From the stage to the pixels. Its edges fall on whole pixels.

    static Letterbox of(Size stage, int width, int height);
};

} // namespace zunto
