#pragma once

#include "runtime/display/node.h"

namespace zunto {

/// The object under a point, and then its ancestors up to the root. Off the stage, or over nothing, only the root.
std::vector<NodePtr> chainAt(Node& root, Point point);

} // namespace zunto
