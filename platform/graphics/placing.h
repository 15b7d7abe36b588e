#pragma once

#include "runtime/display/node.h"

/// What both renderers need to know of a node's place in the picture.
namespace zunto {

/// A mask and all that is in it count by their silhouette, whatever their paint, opacity and tint.
enum class Pass { Picture, Silhouette };

inline bool isDrawn(const Node& node, Pass pass)
{
    return node.visible && !node.masked && (pass == Pass::Silhouette || node.pose.alpha > 0);
}

/// The map from the space of a node's mask to the screen, given that of the node's own space.
Matrix maskToScreen(const Node& node, const Matrix& toScreen);

} // namespace zunto
