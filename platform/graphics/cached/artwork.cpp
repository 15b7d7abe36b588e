#include "platform/graphics/cached/artwork.h"

#include "platform/graphics/layer_painter.h"
#include "platform/graphics/plain_renderer.h"
#include "platform/graphics/vector_painter.h"
#include "runtime/display/node.h"

namespace zunto {
namespace {

template <typename Subject>
const Subject& as(const std::shared_ptr<const void>& subject)
{
    return *static_cast<const Subject*>(subject.get());
}

} // namespace

Artwork::Artwork(Kind kind, const std::shared_ptr<const void>& subject) : kind(kind), subject(subject)
{
    if (kind == Kind::Outline) {
        box = as<Path>(subject).bounds();
    } else if (kind == Kind::Inside) {
        figures = 0;
        box = insideBounds(as<Node>(subject), &figures);
        revision = as<Node>(subject).revision;
    } else if (kind == Kind::Image) {
        box = PixelBox{0, 0, as<Image>(subject).width, as<Image>(subject).height}.rect();
    } else {
        box = (kind == Kind::Shape ? inkBounds : silhouetteBounds)(as<Shape>(subject));
        figures = as<Shape>(subject).figures().list().size();
    }
}

bool Artwork::changed() const
{
    const auto held = subject.lock();
    return !held || as<Node>(held).revision != revision;
}

double Artwork::effort(std::size_t pixels) const
{
    return 8.0 * static_cast<double>(figures) + 0.005 * static_cast<double>(pixels);
}

void Artwork::paint(const Surface& target, const Matrix& matrix) const
{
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
