#pragma once

#include "runtime/ports/audio.h"

#include <optional>
#include <vector>

namespace zunto {

class Clock;

struct PlayedSound {
    std::string name; ///< The file's name, without its folder and its extension.
    Audio::Playback playback; ///< With the volume that it was last given.
    Duration startedAt{};
    std::optional<Duration> stoppedAt; ///< Only if it was cut short.
};

/// Notes what would have been heard. Lengths are those of the real files, so a missing or bad one fails.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(const Clock& clock) : clock(clock) {}

    Result<Duration> measure(const std::string& file) override;
    Voice start(const Playback& playback) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, double volume) override;
    void setMuted(bool silent) override { muted = silent; }

    /// All that was ever started, in order.
    const std::vector<PlayedSound>& played() const { return sounds; }
    /// The names of the sounds started since the last call.
    std::vector<std::string> takeNames();
    /// The names of those that are neither over nor stopped.
    std::vector<std::string> playing();

    bool muted = false;
    /// For tests without sound files: a file that cannot be played counts as a sound of this length.
    std::optional<Duration> standInLength;

private:
    bool isPlaying(const PlayedSound& sound);

    const Clock& clock;
    std::vector<PlayedSound> sounds;
    std::size_t taken = 0;
};

} // namespace zunto
