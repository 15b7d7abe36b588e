/*
 * Small builders that let a graphics test go from a path to a filled shape to a node in a tree.
 */
#pragma once

#include "runtime/display/node.h"

/// Display trees built straight from nodes.
namespace zunto {

// Four cubic curves approximate the unit circle, with k as the usual handle length for a quarter.
// The circle has to be scaled before it is moved, or the centre would be scaled too.
inline Path oval(Point centre, double width, double height)
{
    constexpr double k = 0.5523;
    Path unit;
    unit.moveTo({1, 0}).cubicTo({1, k}, {k, 1}, {0, 1}).cubicTo({-k, 1}, {-1, k}, {-1, 0});
    unit.cubicTo({-1, -k}, {-k, -1}, {0, -1}).cubicTo({k, -1}, {1, -k}, {1, 0}).close();
    return unit.transformed(Matrix::translation(centre) * Matrix::scaling(width / 2, height / 2));
}

inline ShapePtr shapeOf(std::vector<Figure> figures)
{
    return std::make_shared<const Shape>(std::move(figures));
}

inline ShapePtr block(const Rect& box, Colour colour)
{
    return shapeOf({{.path = Path::rectangle(box), .fill = Paint::solid(colour)}});
}

// The new node goes after the children that the parent already has. Without a shape it can serve
// as a mere group.
inline NodePtr addNode(Node& parent, ShapePtr shape = {}, const Pose& pose = {})
{
    auto node = std::make_shared<Node>();
    node->shape = std::move(shape);
    node->setPose(pose);
    parent.insert(node, parent.children.size());
    return node;
}

} // namespace zunto
