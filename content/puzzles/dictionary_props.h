#pragma once

#include "content/movie/drawing.h"

/// What the dictionaries add to the kit's sceneries. Each lies where it belongs in a scene.
namespace zunto::content {

/// A stall with a counter for the back row of pictures, and crates for the front row.
Drawing marketStall(Colour awning);
Drawing picnicBlanket(Colour check);
/// Two ridges of earth, one for each row of pictures.
Drawing vegetableBeds();
/// A table across the front, with its top from y = 105 down.
Drawing kitchenTable();
/// The sea, from y = 60 down.
Drawing openWater();
/// A road across the front, from y = 100 down.
Drawing countryRoad();
/// A board for tools to hang on, above a bench whose top is at y = 230.
Drawing workbench();
/// Huge flowers and leaves at both sides, as an insect sees them.
Drawing tallFlowers();

} // namespace zunto::content
