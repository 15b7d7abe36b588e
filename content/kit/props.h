#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

/// Things that carry words and pictures. Each lies about its origin, and its bounds are the size asked for.
namespace zunto::content::kit {

/// Cream paper with a coloured border. Keep what it carries 16 units inside.
Drawing card(Size size, Colour border = palette::sky);
/// A chunky block with a pale face, on which `palette::ink` reads well.
Drawing tile(Size size, Colour colour = palette::yellow);
/// A cream ribbon with coloured tails. Text has the width less twice the height.
Drawing banner(Size size, Colour colour = palette::red);
/// A wooden board.
Drawing signboard(Size size);
/// A dashed hollow that shows where something belongs.
Drawing slot(Size size);
/// A white bubble whose tail reaches out of the size to `tip`, a point below it.
Drawing speechBubble(Size size, Point tip);

/// 240 wide and 140 high about the origin, with a handle up to y = -170. What it holds goes between its halves.
Drawing basket(Colour bow = palette::red);
Drawing basketBack();
Drawing basketFront(Colour bow = palette::red);

/// A shining jelly on a little plate, about 180 wide and 180 high. Its origin is at the foot of the plate.
Drawing jelly(Colour colour);

} // namespace zunto::content::kit
