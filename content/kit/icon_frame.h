#pragma once

#include "content/kit/scenery.h"

/// The tile on which the catalog shows an item: a rounded square about the origin.
namespace zunto::content::kit {

inline constexpr double iconSide = 200;
/// Where the motif goes.
inline constexpr Rect iconFace = Rect::centred({0, -3}, 144, 144);

/// An empty tile with a burst of light in that colour.
Drawing iconFrame(Colour colour);
/// An empty tile that looks out on a scenery.
Drawing iconFrame(Scenery place);
/// The tile with the motif fitted into its face.
Drawing icon(const Drawing& motif, Colour colour);
Drawing icon(const Drawing& motif, Scenery place);

} // namespace zunto::content::kit
