#pragma once

#include "platform/graphics/cached/raster.h"

namespace zunto {

/// What is done to pixels as they are laid down, in steps from 0 to 255.
struct Finish {
    int opacity = 255;
    Pixel tint = 0;
    int strength = 0;

    static Finish of(double alpha, Tint tint);
    Pixel appliedTo(Pixel pixel) const;
    friend bool operator==(const Finish&, const Finish&) = default;
};

/// Lays `source` over `target`, where their boxes meet.
void layOver(const Surface& target, const Surface& source, const Finish& finish);

/// A raster at a place on the screen.
struct Sprite {
    std::shared_ptr<Raster> raster;
    Matrix toScreen; ///< From the raster's pixels. A shift by whole pixels copies them; any other map resamples.

    bool copies() const;
    PixelBox box() const;
    /// Keeps its tiles in the area from being dropped in favour of what is not on the screen. Tells whether
    /// those that have been painted so far hide all of the area.
    bool claim(const PixelBox& area) const;
    /// Whether nothing beneath it shows anywhere in the area.
    bool hides(const PixelBox& area) const;
    void draw(const Surface& target, const Finish& finish) const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

} // namespace zunto
