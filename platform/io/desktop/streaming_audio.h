#pragma once

#include "runtime/ports/audio.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zunto {

class SoundOutput;

/// Plays on the sound device from a thread of its own, so that neither opening the device nor decoding holds up a
/// frame. Without a device it stays silent.
class StreamingAudio : public Audio {
public:
    StreamingAudio();

    Result<Duration> measure(const std::string& file) override;
    Voice start(const Playback& playback) override;
    void stop(Voice voice) override;
    void setVolume(Voice voice, double volume) override;
    void setMuted(bool muted) override;

private:
    using Order = std::function<void(SoundOutput&)>;

    void send(Order order);
    void serve(const std::stop_token& end);

    Voice lastVoice = 0;
    std::mutex mutex;
    std::condition_variable_any ordered;
    std::vector<Order> orders;
    std::jthread thread; ///< Last, so that it has ended before the rest goes.
};

} // namespace zunto
