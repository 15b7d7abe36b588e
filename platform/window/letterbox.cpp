/*
 * Fits a stage into a window at one scale, with equal margins.
 */
#include "platform/window/letterbox.h"

#include <cmath>

namespace zunto {

Letterbox Letterbox::of(Size stage, int width, int height)
{
    // A stage of 1024 by 768 in 1920 by 1080 pixels gets the scale 1.40625, hence 1440 by 1080
    // pixels and 240 on either side.
    const double scale = std::min(width / stage.width, height / stage.height);
    // The small addition keeps a product such as 1079.9999999 from losing a pixel.
    const auto pixels = [scale](double units) { return static_cast<int>(std::floor(units * scale + 1e-6)); };
    const PixelBox size{0, 0, pixels(stage.width), pixels(stage.height)};
    const PixelBox screen = size.moved((width - size.right) / 2, (height - size.bottom) / 2);
    return {screen, Matrix::translation(screen.rect().origin()) * Matrix::scaling(scale, scale)};
}

} // namespace zunto
