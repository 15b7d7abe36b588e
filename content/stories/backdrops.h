#pragma once

#include "content/movie/drawing.h"

/// Places for pages whose sun, moon or weather is part of the plot, so that the scenery must bring none of its own.
namespace zunto::content {

Drawing rainyMeadow();
Drawing vegetablePatch();
Drawing meadowAtNight();
Drawing starField();
Drawing snowField(bool dusk = false);

} // namespace zunto::content
