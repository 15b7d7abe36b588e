#include "platform/io/desktop/streaming_audio.h"

#include "platform/io/desktop/mixer.h"
#include "platform/io/local/mp3_file.h"

#include <utility>

namespace zunto {
namespace {

/// Long enough to bridge the pauses of a game, in which waking the device would clip the next word.
constexpr Duration silenceBeforeRest = 10s;
/// A voice that starts later than this skips what it missed, so that the lyrics stay in time with it.
constexpr Duration tolerableDelay = 150ms;

} // namespace

StreamingAudio::StreamingAudio() : thread([this](const std::stop_token& end) { serve(end); }) {}

Result<Duration> StreamingAudio::measure(const std::string& file)
{
    return measureMp3(file);
}

Audio::Voice StreamingAudio::start(const Playback& playback)
{
    using std::chrono::steady_clock;
    send([voice = ++lastVoice, playback = playback, asked = steady_clock::now()](Mixer& mixer) mutable {
        if (const auto delay = steady_clock::now() - asked; delay > tolerableDelay)
            playback.from += std::chrono::duration_cast<Duration>(delay);
        mixer.start(voice, playback);
    });
    return lastVoice;
}

void StreamingAudio::stop(Voice voice)
{
    send([voice](Mixer& mixer) { mixer.stop(voice); });
}

void StreamingAudio::setVolume(Voice voice, double volume)
{
    send([voice, volume](Mixer& mixer) { mixer.setVolume(voice, volume); });
}

void StreamingAudio::setMuted(bool muted)
{
    send([muted](Mixer& mixer) { mixer.setMuted(muted); });
}

void StreamingAudio::send(Order order)
{
    {
        const std::lock_guard lock{mutex};
        orders.push_back(std::move(order));
    }
    ordered.notify_one();
}

void StreamingAudio::serve(const std::stop_token& end)
{
    Mixer mixer;
    const auto takeOrders = [&](Duration patience) {
        std::unique_lock lock{mutex};
        ordered.wait_for(lock, end, patience, [this] { return !orders.empty(); });
        return std::exchange(orders, {});
    };

    while (!end.stop_requested()) {
        auto taken = takeOrders(mixer.silent() ? silenceBeforeRest : Mixer::feedPeriod);
        if (taken.empty() && mixer.silent())
            mixer.rest();
        for (auto& order : taken)
            order(mixer);
        mixer.feed();
    }
}

} // namespace zunto
