#pragma once

#include "content/movie/art.h"

namespace zunto::content::kit {

enum class Reaction { Hop, Wiggle, Swell, Spin };

/// A thing of a song or a story, to be placed under a name with "_TAP". It rests until it is tapped, and then reacts
/// once, about its origin, with the sound of a cue from `Pack::cue`.
Art tappable(const Art& art, Reaction reaction, std::string cue);

} // namespace zunto::content::kit
