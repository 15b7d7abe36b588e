#pragma once

#include "content/movie/clip_builder.h"

/// What the word-card games draw alike.
namespace zunto::content::wordCards {

/// A paper card about its middle, with a field for a game to write a word in.
Art wordCard(Size size, Colour border, std::string fieldName = "txt");
/// The medal that a round ends with, over a scene that it lets the pointer through. It plays by itself, round after
/// round, for two and a half seconds.
Art roundVictory(Point at = {}, double height = 340);

} // namespace zunto::content::wordCards
