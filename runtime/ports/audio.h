#pragma once

#include "runtime/base/duration.h"
#include "runtime/base/result.h"

namespace zunto {

/// Makes sound files heard. The runtime keeps positions and completions by the clock, so the port reports neither.
class Audio {
public:
    using Voice = std::uint64_t;

    struct Playback {
        std::string file; ///< As the path resolver gave it.
        Duration from{};
        bool loop = false; ///< Starts over at its end, without a gap, until it is stopped.
        double volume = 1;
    };

    virtual ~Audio() = default;

    /// The length of an MP3 file, or why it cannot be played. Works without a sound device, and decodes nothing.
    virtual Result<Duration> measure(const std::string& file) = 0;
    /// A voice that reaches its end frees itself.
    virtual Voice start(const Playback& playback) = 0;
    /// These two ignore a voice that is over.
    virtual void stop(Voice voice) = 0;
    virtual void setVolume(Voice voice, double volume) = 0;
    virtual void setMuted(bool muted) = 0;
};

} // namespace zunto
