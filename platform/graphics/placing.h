#pragma once

#include "runtime/display/node.h"

/// What both renderers need to know of a node's place in the picture.
namespace zunto {

inline bool isDrawn(const Node& node)
{
    return node.visible && !node.masked && node.pose.alpha > 0;
}

/// The map from the space of a node's mask to the screen, given that of the node's own space.
Matrix maskToScreen(const Node& node, const Matrix& toScreen);

} // namespace zunto
