#pragma once

#include "content/movie/art.h"

/// The car wash and what lies about in it.
namespace zunto::content {

/// A wide scene about the origin, with a calm, pale bay in the middle.
Art washBay();

/// The tools lie about their origins. Each has the frames and children that the game drives.
Art sponge();
Art hose();
Art cloth();

/// A heap of foam, about 110 across, about the origin. There are three forms.
Drawing foam(int form);
/// Bubbles that rise from the origin, in a loop that begins small.
Art risingBubbles();
/// A drop of water, about 50 high, about the origin.
Drawing waterDrop();

} // namespace zunto::content
