#pragma once

#include "runtime/base/duration.h"

#include <functional>
#include <memory>

namespace zunto {

class Playback;

struct PlayOptions {
    Duration from{};
    bool loop = false; ///< Repeats without a gap, and never ends by itself.
    double volume = 1;
};

/// A handle to one play of a sound. A default-made one is a channel that is over.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::shared_ptr<Playback> playback) : playback(std::move(playback)) {}

    bool playing() const;
    /// Whether the sound could not be played.
    bool failed() const;
    /// From the start of the file. It keeps its last value.
    Duration position() const;
    Duration length() const;

    /// Runs when the sound has played to its end; for a sound that failed, on a later turn. Never after `stop`.
    /// Setting it again replaces it.
    const Channel& onEnd(std::function<void()> action) const;
    const Channel& setVolume(double volume) const;
    void stop() const;
    /// Lets the sound play on when its scope closes. Its end action still goes with the scope.
    const Channel& playOut() const;

    friend bool operator==(const Channel&, const Channel&) = default;

private:
    std::shared_ptr<Playback> playback;
};

} // namespace zunto
