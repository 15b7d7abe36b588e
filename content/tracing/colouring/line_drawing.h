#pragma once

#include "content/movie/clip_builder.h"

#include <functional>

namespace zunto::content {

/// A picture to colour, read from a file of the folder "pages".
///
/// Each top element of such a file that has an id is one region, and its fill is the colour that we suggest. It may be
/// several shapes, such as both ears, and wants a spot 24 units across for a finger. Elements without an id are lines
/// and small details, which are never coloured. The element "eyes" is drawn last, and blinks when the picture is alive.
struct LineDrawing {
    struct Region {
        Colour colour;
        Drawing area; ///< White.
        Drawing above; ///< Its outline, and the details up to the next region.
        Point heart; ///< The middle of its roomiest open spot.
    };

    Drawing beneath;
    std::vector<Region> regions; ///< From the bottom up.
    Drawing eyes;
    Rect box; ///< As high as the file's canvas, and as wide as what is drawn.
};

/// The drawing of that word, with its canvas `height` high and centred on the point.
LineDrawing lineDrawing(std::string_view word, double height, Point centre = {});

/// Gives the look of a region, by its number from 1.
using Colourist = std::function<Drawing(const LineDrawing::Region&, int number)>;

Drawing inSuggestedColour(const LineDrawing::Region& region, int number);
/// The whole picture as one still.
Drawing coloured(const LineDrawing& picture, const Colourist& look = inSuggestedColour);
/// The picture's shape in white with a margin, which sets it off from a scenery.
Drawing backing(const LineDrawing& picture, double margin);

/// Places the lines, which let the pointer through, and between them whatever `placeRegion` places for each region.
/// The eyes are left to the caller.
void placeLayers(ClipBuilder& clip, const LineDrawing& picture,
                 const std::function<void(const LineDrawing::Region&, int number)>& placeRegion);
Art blinkingEyes(const LineDrawing& picture);

/// The word's picture, half coloured, with the tool that does it.
Drawing iconOfPage(std::string_view word, const Drawing& tool, Colour background);

} // namespace zunto::content
