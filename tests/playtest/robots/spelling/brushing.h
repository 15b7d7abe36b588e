#pragma once

#include "tests/playtest/kit/child.h"

namespace zunto {

/// Takes the brush, or the icon that brings it, and rubs the teeth that are still to be brushed until they are clean.
/// A tooth is to be brushed while it shows `dirtyFrame`, and the brush works where its tip touches the tooth's `reach`.
void brushTeeth(Child& child, int dirtyFrame, std::string_view reach);

} // namespace zunto
