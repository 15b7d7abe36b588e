#pragma once

#include "platform/graphics/cached/display_list.h"

#include <memory>

namespace zunto {

/// The bottom items of a display list put together, kept while they stay as they are: a frame in which only what
/// lies above them changes then lays down one copy of them in place of each of them. It is painted a cell at a time,
/// as frames first need each part of it.
class Backdrop {
public:
    /// How many items from the bottom it holds; none if 0.
    std::size_t items() const { return holds; }
    /// Forgets what it holds, and holds so many items of a screen from now on.
    void reset(std::size_t items, const PixelBox& screen);
    /// Holds so many items from now on, which differ from those that it held only in these areas.
    void change(std::size_t items, std::span<const PixelBox> areas);

private:
    friend class Compositor;
    static constexpr int side = 32;

    std::size_t holds = 0;
    PixelBox screen;
    int columns = 0;
    std::unique_ptr<Pixel[]> pixels; ///< Left as the system gives them, since a part is touched only when painted.
    std::vector<char> painted; ///< For each cell, from the top left, row by row.
};

/// Puts display items together into pixels.
class Compositor {
public:
    /// Replaces every pixel of the target. The backdrop, if it holds the bottom items of these, stands in for them.
    void paint(const Surface& target, std::span<const DisplayItem> items, Pixel background,
               Backdrop* backdrop = nullptr);

private:
    void draw(const Surface& target, std::span<const DisplayItem> items, std::size_t depth);
    void drawGroup(const Surface& target, std::span<const DisplayItem> group, std::size_t depth);
    Surface blankLayer(const PixelBox& box, std::size_t depth);
    /// Copies the backdrop into the target, painting first what of it has not been painted.
    void layDown(const Surface& target, Backdrop& backdrop, std::span<const DisplayItem> bottom, Pixel background);

    std::vector<std::vector<Pixel>> layers; ///< One for each depth of grouping.
};

} // namespace zunto
