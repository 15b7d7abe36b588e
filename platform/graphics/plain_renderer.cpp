/*
 * Draws a display tree by recursion, multiplying matrices on the way down and painting each node's
 * shape, then its image, then its children in order. A node without effects paints straight onto
 * the target. One with a clip, mask, tint or opacity is first painted on a layer of its own, which
 * is cut, tinted and then laid down as a whole. The silhouette pass takes the same path for masks
 * but heeds only clips. The bounds functions follow the same recursion, so they must change along
 * with the drawing.
 */
#include "platform/graphics/plain_renderer.h"

#include "platform/graphics/images.h"
#include "platform/graphics/layer_painter.h"
#include "platform/graphics/placing.h"
#include "platform/graphics/vector_painter.h"

namespace zunto {
namespace {

// The pixels that a node may touch. Its mask is left out, so the box can be larger than what shows
// in the end.
PixelBox extentOf(const Node& node, const Matrix& toScreen, Pass pass)
{
    PixelBox box;
    if (node.shape)
        box = PixelBox::around(toScreen.map((pass == Pass::Picture ? inkBounds : silhouetteBounds)(*node.shape)));
    if (node.image)
        box = box | PixelBox::around(toScreen.map(PixelBox{0, 0, node.image->width, node.image->height}.rect()));
    for (const NodePtr& child : node.children)
        if (isDrawn(*child, pass))
            box = box | extentOf(*child, toScreen * child->matrix, pass);
    // The clip bounds the children too, so it comes after them.
    return node.clip ? box & PixelBox::around(toScreen.map(node.clip->bounds())) : box;
}

void drawNode(const Surface& target, const Node& node, const Matrix& toScreen, Pass pass);

void drawContent(const Surface& target, const Node& node, const Matrix& toScreen, Pass pass)
{
    if (node.shape && pass == Pass::Picture)
        paintShape(target, *node.shape, toScreen);
    else if (node.shape)
        paintSilhouette(target, *node.shape, toScreen);
    if (node.image)
        paintImage(target, *node.image, toScreen);
    for (const NodePtr& child : node.children)
        if (isDrawn(*child, pass))
            drawNode(target, *child, toScreen * child->matrix, pass);
}

void drawNode(const Surface& target, const Node& node, const Matrix& toScreen, Pass pass)
{
    const bool picture = pass == Pass::Picture;
    const bool masked = picture && node.mask;
    const bool tinted = picture && node.pose.tint.strength > 0;
    // An alpha above 1 counts as 1, which also lets such a node take the direct path below.
    const double opacity = picture ? std::min(node.pose.alpha, 1.0) : 1;
    if (!node.clip && !masked && !tinted && opacity == 1)
        return drawContent(target, node, toScreen, pass);

    // Limits the layer to what can show on the target; a node wholly outside costs no layer.
    const PixelBox box = extentOf(node, toScreen, pass) & target.box;
    if (box.empty())
        return;
    const Layer layer{box};
    drawContent(layer.surface(), node, toScreen, pass);
    if (node.clip) {
        const Layer stencil{box};
        paintSilhouette(stencil.surface(), *node.clip, toScreen);
        cutToStencil(layer.surface(), stencil.surface());
    }
    if (masked) {
        const Layer stencil{box};
        // Called without asking `isDrawn`, so a mask cuts even when it is not visible itself. Its
        // children are still asked.
        drawNode(stencil.surface(), *node.mask, maskToScreen(node, toScreen), Pass::Silhouette);
        cutToStencil(layer.surface(), stencil.surface());
    }
    if (tinted)
        paintTint(layer.surface(), node.pose.tint);
    // Opacity comes last and applies to the whole layer: at 0.5, two overlapping opaque children
    // fade as one picture, and the lower does not shine through the upper.
    paintLayer(target, layer.surface(), opacity);
}

} // namespace

void drawShape(Image& target, const Shape& shape, const Matrix& view)
{
    paintShape(Surface::of(target), shape, view);
}

Image pictureOf(const Shape& shape, int width, int height, Colour background)
{
    Image image = blankImage(width, height, background);
    const Rect& box = shape.bounds();
    // Leaves the bare background, and keeps the division below from meeting a zero size.
    if (box.empty())
        return image;
    // A shape of 200 by 100 from the origin, in an image of 100 by 100, gets scale 0.5 and offset
    // (0, 25).
    const double scale = std::min(width / box.width, height / box.height);
    const Point offset = Point{width / 2.0, height / 2.0} - box.centre() * scale;
    drawShape(image, shape, Matrix::translation(offset) * Matrix::scaling(scale, scale));
    return image;
}

void drawTree(const Surface& target, const Node& node, const Matrix& view)
{
    // The root's own matrix is added here, as `drawNode` expects the map from the node's own
    // space.
    if (isDrawn(node, Pass::Picture))
        drawNode(target, node, view * node.matrix, Pass::Picture);
}

void drawTree(Image& target, const Node& node, const Matrix& view)
{
    drawTree(Surface::of(target), node, view);
}

void drawInside(const Surface& target, const Node& node, const Matrix& toScreen)
{
    drawContent(target, node, toScreen, Pass::Picture);
}

// Adds to what `pieces` already holds, so the caller sets it to 0 first. Two figures, an image and
// a child with three figures add 6.
Rect insideBounds(const Node& node, std::size_t* pieces)
{
    Rect box;
    const auto add = [&](const Rect& more) { box = box.empty() ? more : box.united(more); };
    if (node.shape) {
        add(inkBounds(*node.shape));
        if (pieces)
            *pieces += node.shape->figures().list().size();
    }
    if (node.image) {
        add(PixelBox{0, 0, node.image->width, node.image->height}.rect());
        if (pieces)
            ++*pieces;
    }
    for (const NodePtr& child : node.children) {
        if (!isDrawn(*child, Pass::Picture))
            continue;
        std::size_t within = 0;
        Rect inner = insideBounds(*child, &within);
        // The child's clip lies in the child's space, so it is applied before the box is mapped.
        // The node's own clip is left to the caller, as in `drawInside`.
        if (child->clip)
            inner = inner.intersected(child->clip->bounds());
        // A child with nothing in it, or clipped away, must not stretch the box to its origin.
        if (within > 0 && inner.width > 0 && inner.height > 0)
            add(child->matrix.map(inner));
        if (pieces)
            *pieces += within;
    }
    return box;
}

} // namespace zunto
