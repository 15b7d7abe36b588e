#pragma once

#include "content/movie/art.h"

/// Sceneries for songs that bring their own sun, moon or ships. Each fills a song's scene.
namespace zunto::content {

enum class Hour { Day, Dusk, Night };

/// Rolling hills under an empty sky.
Art bareHills(Hour hour);
/// Water from y = 60 down.
Art openSea();
/// A wave to lay over what floats on the open sea, with its crest on the origin.
Art nearWave();

} // namespace zunto::content
