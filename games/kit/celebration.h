#pragma once

#include <functional>

namespace zunto {

/// What a celebration does to one of its clips before it is seen.
struct Staging {
    bool sized = false; ///< Made a little higher than the screen, and centred on it.
    bool raised = false; ///< Moved above its siblings.
};

/// How one game's confetti celebration goes. By default the confetti bursts where the movie has it, in a random
/// layout, with the burst and the cheer, over a scene that is not dimmed.
struct Celebration {
    bool dimmed = false; ///< Shows `blackScreen`, which stands beside the confetti. It stays when the confetti is over.
    Staging dimmer;
    Staging confetti;
    bool randomLayout = true; ///< Otherwise the confetti stays on the frame that it shows.
    bool cheer = true; ///< Otherwise the game brings its own sounds.
    bool silence = false; ///< Stops every sound just before the end.
    std::function<void()> then; ///< Runs in place of the end event, for a celebration after which the game goes on.
};

} // namespace zunto
