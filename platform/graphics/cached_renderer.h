#pragma once

#include "platform/graphics/surface.h"

#include <memory>
#include <span>

namespace zunto {

struct Node;

/// Keeps a picture of the display tree up to date by repainting only what has changed, from rasters that it keeps.
///
/// What is moving may lie up to half a pixel from where the plain renderer puts it, and what is turning or changing
/// size is a little softer. A few frames after it has come to rest it is exact, except that a large shape which has
/// only moved, and the edge of a rectangular clip, stay on the nearest whole pixel.
class CachedRenderer {
public:
    /// The rasters take at most so many bytes between frames. By default: as much as three screens.
    explicit CachedRenderer(std::optional<std::size_t> budget = {});
    ~CachedRenderer();

    /// Takes in the next frame, and returns where it differs from the last. `view` maps the root's parent to pixels.
    std::vector<PixelBox> update(const Node& root, const Matrix& view, const PixelBox& screen);
    /// Paints those areas of that frame. The tree must not have changed since.
    void paint(const Surface& target, std::span<const PixelBox> areas);
    /// Both, for an image that still holds the last frame. Returns how many pixels were repainted.
    std::size_t render(Image& target, const Node& root, const Matrix& view = {});

    /// While this is true, further frames of the same tree sharpen the picture.
    bool unsettled() const;
    std::size_t cachedBytes() const;

private:
    struct State;
    void keepBackdrop();
    void keepBackdrop(std::size_t unchanged);
    std::unique_ptr<State> state;
};

} // namespace zunto
