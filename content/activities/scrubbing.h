#pragma once

#include "content/movie/art.h"
#include "content/movie/drawing.h"

/// What the scrubbing games clean with, and what they clean off.
namespace zunto::content {

/// A scrubbing brush about its origin, whose bubbles, "lather", are the rubbing area. It scrubs to and fro while it
/// plays; frame 2 shows it tilted.
Art scrubbingBrush();
/// A spot of mud about 110 to 140 across, of which there are several forms.
Drawing mudSpot(int form);
/// A drop of mud that rests on frame 1, and falls and fades when it plays. It stops on its empty last frame.
Art mudDrop();

} // namespace zunto::content
