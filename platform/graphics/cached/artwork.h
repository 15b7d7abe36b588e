#pragma once

#include "platform/graphics/surface.h"
#include "runtime/movie/shape.h"

namespace zunto {

/// Something unchanging of which rasters can be made. It does not keep that thing alive.
class Artwork {
public:
    enum class Kind : std::uint8_t { Shape, Silhouette, Outline, Image, Inside };

    /// `subject` is a Shape for the first two kinds, a Path for an outline, an Image for an image, and a Node for what
    /// is inside it, as it is now.
    Artwork(Kind kind, const std::shared_ptr<const void>& subject);

    /// Also once what is inside a node has changed.
    bool gone() const { return kind == Kind::Inside ? changed() : subject.expired(); }
    const Rect& bounds() const { return box; }
    /// A rectangle filled with a gradient that changes slowly across it, with nothing else in it: it looks the same
    /// when painted coarsely and stretched.
    bool smooth() const { return gentle; }
    /// Of a smooth artwork: the same gradient over a rectangle larger by a tenth each way, whose edges can then lie
    /// beyond the screen. Nothing once the artwork is gone.
    std::shared_ptr<const Shape> widened() const;
    /// A rough guess at the microseconds that it takes to paint so many of its pixels.
    double effort(std::size_t pixels) const;
    void paint(const Surface& target, const Matrix& matrix) const;

private:
    bool changed() const;

    Kind kind;
    std::weak_ptr<const void> subject;
    Rect box;
    std::size_t figures = 1;
    std::uint64_t revision = 0; ///< Of a node.
    bool gentle = false;
};

} // namespace zunto
