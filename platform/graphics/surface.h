#pragma once

#include "platform/graphics/pixel.h"
#include "runtime/base/geometry.h"
#include "runtime/ports/image_decoder.h"

#include <algorithm>

namespace zunto {

/// Whole pixels, from the top left one up to but not including `right` and `bottom`.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    /// The pixels that a box touches. Boxes that are absurdly far away or not numbers give a bounded result.
    static PixelBox around(const Rect& box);

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr std::size_t area() const { return empty() ? 0 : std::size_t(width()) * std::size_t(height()); }
    constexpr Rect rect() const { return {double(left), double(top), double(width()), double(height())}; }
    constexpr PixelBox moved(int x, int y) const { return {left + x, top + y, right + x, bottom + y}; }
    constexpr PixelBox grown(int by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr bool contains(const PixelBox& other) const { return other.empty() || (*this & other) == other; }

    friend constexpr PixelBox operator&(const PixelBox& a, const PixelBox& b)
    {
        const PixelBox both{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                            std::min(a.bottom, b.bottom)};
        return both.empty() ? PixelBox{} : both;
    }
    friend constexpr PixelBox operator|(const PixelBox& a, const PixelBox& b)
    {
        if (a.empty() || b.empty())
            return a.empty() ? b : a;
        return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
                std::max(a.bottom, b.bottom)};
    }
    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

/// A view of pixels that someone else owns, and the place on the screen that they stand for.
struct Surface {
    Pixel* pixels = nullptr; ///< The top left one of `box`.
    std::ptrdiff_t stride = 0; ///< In pixels.
    PixelBox box;

    static Surface of(Image& image) { return {image.pixels.data(), image.width, {0, 0, image.width, image.height}}; }

    Pixel* at(int x, int y) const { return pixels + (y - box.top) * stride + (x - box.left); }
    /// The part that lies inside another box.
    Surface within(const PixelBox& other) const;
    /// With an opaque colour.
    void fill(Pixel pixel) const;
};

/// Transparent pixels for a place on the screen.
class Layer {
public:
    explicit Layer(const PixelBox& box) : store(box.area()), view{store.data(), box.width(), box} {}
    Layer(const Layer&) = delete;

    const Surface& surface() const { return view; }

private:
    std::vector<Pixel> store;
    Surface view;
};

} // namespace zunto
