#pragma once

#include "runtime/ports/audio.h"

#include <map>
#include <memory>

namespace zunto {

/// The sound device and the voices that are streamed to it. One thread makes it, uses it and destroys it.
/// Without a device it takes every order and does nothing.
class SoundOutput {
public:
    /// How often `feed` must be called while there are voices.
    static constexpr Duration feedPeriod = 100ms;

    SoundOutput();
    ~SoundOutput();

    void start(Audio::Voice voice, const Audio::Playback& playback);
    void stop(Audio::Voice voice);
    void setVolume(Audio::Voice voice, double volume);
    void setMuted(bool muted);

    /// Decodes ahead for each voice, and frees those that have ended.
    void feed();
    bool silent() const { return streams.empty(); }
    /// Halts the device until the next voice starts, so that silence costs no processor time.
    void rest();

private:
    struct OpenDevice;
    class Stream;

    std::unique_ptr<OpenDevice> opened;
    std::map<Audio::Voice, std::unique_ptr<Stream>> streams;
};

} // namespace zunto
