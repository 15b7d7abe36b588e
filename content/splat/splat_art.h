#pragma once

#include "content/kit/icon_frame.h"
#include "content/movie/clip_builder.h"

/// What the movies of the splat games share.
namespace zunto::content {

/// A splash of paint that settles as a laughing flower. The game gives it one flat colour, which may be red, and a
/// heap of red blots would look like a hurt. Each `form` turns it another way.
Art flowerSplash(int form);

/// The splashes "anima1" to "anima<count>", waiting hidden on their first frames.
void placeSplashes(ClipBuilder& scene, int count);

/// What the letter games' movies hold besides their letters: the covers that the games put away, the dimmer and
/// the splashes.
void placeLetterCovers(ClipBuilder& scene);

/// A round button with a soapy sponge, which wipes the blots away. Its origin is its top right corner.
Drawing wipeButton();

/// An item's icon: its motif on a blot, in the sky.
Drawing splatIcon(Drawing motif, Colour blotColour, int form);

} // namespace zunto::content
