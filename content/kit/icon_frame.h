#pragma once

#include "content/kit/scenery.h"

/// The tile on which the catalog shows an item: a rounded square about the origin.
namespace zunto::content::kit {

/// What an item is to a child. Its tile says so by its rim, before the picture says what it is about, so that a child
/// who cannot read finds the songs, the stories or the games of a category among the others.
enum class IconKind {
    Game, ///< A white rim: the plain tile.
    Song, ///< Purple, with notes along it and a note in the corner.
    Story, ///< The cover of a book: a red rim, a spine and the edges of pages.
    Dictionary, ///< Teal, with the picture standing out of an open book.
    FlashCards, ///< Orange, with the edge of a second card below it.
    Tracing, ///< Green, with a dotted line to follow round it.
    Colouring, ///< A rainbow.
    Dots, ///< Pink, with white dots to join.
    Last = Dots
};

inline constexpr double iconSide = 200;
/// Where the motif goes. It leaves the lower right corner of the tile to the download badge.
inline constexpr Rect iconFace = Rect::centred({-4, -6}, 136, 136);
/// Where the catalog puts the badge of an item that is still to be downloaded: inside the tile, clear of the face.
inline constexpr Rect iconBadge{65, 63, 35, 35};

/// An empty tile with a burst of light in that colour.
Drawing iconFrame(Colour colour, IconKind kind = IconKind::Game);
/// An empty tile that looks out on a scenery.
Drawing iconFrame(Scenery place, IconKind kind = IconKind::Game);
/// What a kind puts over the picture, if anything: the song's note in the upper left corner.
Drawing iconEmblem(IconKind kind);
/// The tile with the motif fitted into its face, and the kind's emblem over it.
Drawing icon(const Drawing& motif, Colour colour, IconKind kind = IconKind::Game);
Drawing icon(const Drawing& motif, Scenery place, IconKind kind = IconKind::Game);
/// A dictionary's tile: the picture stands up out of an open book.
Drawing bookIcon(const Drawing& picture, Colour colour);
/// A story's tile: the scenery is the cover of a book, with its spine and its pages, and its heroes stand on it.
Drawing storyIcon(const Drawing& heroes, Scenery place);

} // namespace zunto::content::kit
