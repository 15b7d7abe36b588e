#pragma once

#include "content/kit/scenery.h"

/// The tile on which the catalog shows an item: a rounded square about the origin.
namespace zunto::content::kit {

inline constexpr double iconSide = 200;
/// Where the motif goes. It leaves the lower right corner of the tile to the download badge.
inline constexpr Rect iconFace = Rect::centred({-4, -6}, 136, 136);
/// Where the catalog puts the badge of an item that is still to be downloaded: inside the tile, clear of the face.
inline constexpr Rect iconBadge{65, 63, 35, 35};

/// An empty tile with a burst of light in that colour.
Drawing iconFrame(Colour colour);
/// An empty tile that looks out on a scenery.
Drawing iconFrame(Scenery place);
/// The tile with the motif fitted into its face.
Drawing icon(const Drawing& motif, Colour colour);
Drawing icon(const Drawing& motif, Scenery place);
/// A dictionary's tile: the picture stands up out of an open book.
Drawing bookIcon(const Drawing& picture, Colour colour);
/// A story's tile: the scenery is the cover of a book, with its spine and its pages, and its heroes stand on it.
Drawing storyIcon(const Drawing& heroes, Scenery place);

} // namespace zunto::content::kit
