/*
 * Measures a shape, path, image or node once, at construction, and paints it on demand. The
 * subject is held weakly and without its type, so `kind` decides both the cast back and the
 * painter. Later uses lock it first, and give or paint nothing once it has gone.
 */
#include "platform/graphics/cached/artwork.h"

#include "platform/graphics/layer_painter.h"
#include "platform/graphics/plain_renderer.h"
#include "platform/graphics/vector_painter.h"
#include "runtime/display/node.h"

#include <algorithm>
#include <cmath>

namespace zunto {
namespace {

// The cast is unchecked: the caller must name the type that the pointer was made from, which here
// means the one that fits `kind`.
template <typename Subject>
const Subject& as(const std::shared_ptr<const void>& subject)
{
    return *static_cast<const Subject*>(subject.get());
}

bool isUpright(const Path& path)
{
    using enum Path::Verb;
    const auto& [verbs, points, evenOdd] = path;
    // Four corners and a Close, or a fifth point that returns to the first before the Close.
    const bool closed = verbs.size() == 5 || (verbs.size() == 6 && points.size() == 5 && points[4] == points[0]);
    if (!closed || verbs[0] != Move || verbs.back() != Close ||
        !std::all_of(verbs.begin() + 1, verbs.end() - 1, [](Path::Verb verb) { return verb == Line; }))
        return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const Path::Vertex from = points[i];
        const Path::Vertex to = points[(i + 1) % 4];
        // Each side must keep x or y exactly, so a rectangle turned even slightly is refused.
        if (from.x != to.x && from.y != to.y)
            return false;
    }
    return true;
}

/// Its colours change over no less than a fifth of the rectangle, and never at once from one stop to the next.
bool changesSlowly(const Paint& paint, const Rect& box)
{
    const Matrix& m = paint.matrix;
    const double along = std::hypot(m.a, m.b);
    double across = 0;
    if (paint.kind == Paint::Kind::Linear)
        across = along; // Only its length along its way matters.
    else if (paint.kind == Paint::Kind::Radial)
        across = std::min(along, std::hypot(m.c, m.d));
    // A box of 200 by 100 needs a gradient at least 20 long. Kinds other than linear and radial
    // keep 0 and fail here for a box with any area.
    if (across < std::min(box.width, box.height) / 5)
        return false;
    // Stops at 0.50 and 0.52 fail if their colours differ, and pass if they are the same.
    for (std::size_t i = 1; i < paint.stops.size(); ++i)
        if (paint.stops[i].offset - paint.stops[i - 1].offset < 0.05f &&
            paint.stops[i].colour != paint.stops[i - 1].colour)
            return false;
    return true;
}

} // namespace

Artwork::Artwork(Kind kind, const std::shared_ptr<const void>& subject) : kind(kind), subject(subject)
{
    if (kind == Kind::Outline) {
        box = as<Path>(subject).bounds();
    } else if (kind == Kind::Inside) {
        figures = 0;
        box = insideBounds(as<Node>(subject), &figures);
        // The node can change later while these bounds stay as they are, so its revision is kept
        // for changed() to compare.
        revision = as<Node>(subject).revision;
    } else if (kind == Kind::Image) {
        box = PixelBox{0, 0, as<Image>(subject).width, as<Image>(subject).height}.rect();
    } else {
        box = (kind == Kind::Shape ? inkBounds : silhouetteBounds)(as<Shape>(subject));
        const Figures all = as<Shape>(subject).figures();
        figures = all.list().size();
        if (figures == 1) {
            const Figure& only = all.list().front();
            // `gentle` is set for Kind::Shape alone, which is what lets widened() cast the subject
            // to a Shape without asking its kind.
            gentle = kind == Kind::Shape && !only.stroke.paint && only.clips.empty() && isUpright(only.path) &&
                     changesSlowly(only.fill, only.path.bounds());
        }
    }
}

std::shared_ptr<const Shape> Artwork::widened() const
{
    const auto held = subject.lock();
    if (!gentle || !held)
        return nullptr;
    Figure figure = as<Shape>(held).figures().list().front();
    const Rect box = figure.path.bounds();
    // The longer side sets the margin for all four edges: 200 by 100 gets 20 all round and becomes
    // 240 by 140. The figure is a copy with its fill untouched, so the gradient keeps its place.
    const double margin = std::max(box.width, box.height) / 10;
    figure.path = Path::rectangle({box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin});
    return std::make_shared<const Shape>(std::vector{std::move(figure)});
}

// Only for Kind::Inside, since it reads the subject as a Node; gone() sees to that.
bool Artwork::changed() const
{
    const auto held = subject.lock();
    return !held || as<Node>(held).revision != revision;
}

double Artwork::effort(std::size_t pixels) const
{
    // Two figures over 10,000 pixels come to 16 + 50 = 66.
    return 8.0 * static_cast<double>(figures) + 0.005 * static_cast<double>(pixels);
}

void Artwork::paint(const Surface& target, const Matrix& matrix) const
{
    // The lock keeps the subject alive until the painting is done. A node is painted as it is now,
    // even if its revision has moved on.
    const auto held = subject.lock();
    if (!held)
        return;
    switch (kind) {
    case Kind::Shape: return paintShape(target, as<Shape>(held), matrix);
    case Kind::Silhouette: return paintSilhouette(target, as<Shape>(held), matrix);
    case Kind::Outline: return paintSilhouette(target, as<Path>(held), matrix);
    case Kind::Image: return paintImage(target, as<Image>(held), matrix);
    case Kind::Inside: return drawInside(target, as<Node>(held), matrix);
    }
}

} // namespace zunto
