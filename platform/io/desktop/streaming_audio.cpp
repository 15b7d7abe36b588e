#include "platform/io/desktop/streaming_audio.h"

#include "platform/io/desktop/sound_output.h"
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
    send([voice = ++lastVoice, playback = playback, asked = steady_clock::now()](SoundOutput& output) mutable {
        if (const auto delay = steady_clock::now() - asked; delay > tolerableDelay)
            playback.from += std::chrono::duration_cast<Duration>(delay);
        output.start(voice, playback);
    });
    return lastVoice;
}

void StreamingAudio::stop(Voice voice)
{
    send([voice](SoundOutput& output) { output.stop(voice); });
}

void StreamingAudio::setVolume(Voice voice, double volume)
{
    send([voice, volume](SoundOutput& output) { output.setVolume(voice, volume); });
}

void StreamingAudio::setMuted(bool muted)
{
    send([muted](SoundOutput& output) { output.setMuted(muted); });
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
    SoundOutput output;
    const auto takeOrders = [&](Duration patience) {
        std::unique_lock lock{mutex};
        ordered.wait_for(lock, end, patience, [this] { return !orders.empty(); });
        return std::exchange(orders, {});
    };

    while (!end.stop_requested()) {
        auto taken = takeOrders(output.silent() ? silenceBeforeRest : SoundOutput::feedPeriod);
        if (taken.empty() && output.silent())
            output.rest();
        for (auto& order : taken)
            order(output);
        output.feed();
    }
}

} // namespace zunto
