/*
 * Finds a mask's place by going from its space up to the top of the tree, down into the node's
 * space and on to the screen.
 */
#include "platform/graphics/placing.h"

namespace zunto {
namespace {

Matrix toTop(const Node& node)
{
    return node.parent ? toTop(*node.parent) * node.matrix : node.matrix;
}

} // namespace

Matrix maskToScreen(const Node& node, const Matrix& toScreen)
{
    // Read from right to left. A node whose matrix chain cannot be inverted gets the identity for
    // the middle step.
    return toScreen * toTop(node).inverse().value_or(Matrix{}) * toTop(*node.mask);
}

} // namespace zunto
