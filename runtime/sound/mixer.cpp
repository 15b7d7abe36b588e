/*
 * Times each play of a sound by the loop's clock: `play` starts a voice and schedules the playback
 * for the moment its length runs out, and positions are computed from the start time. Being active
 * and sounding are separate states, so a sound let out of its scope can sound on after its effect
 * has ended. The mixer's list holds such a playback until a sweep or `stopAll` drops it.
 */
#include "runtime/sound/mixer.h"

#include "runtime/base/log.h"

#include <algorithm>

namespace zunto {
namespace {

constexpr std::size_t maxChannels = 64;

} // namespace

Duration Playback::position() const
{
    if (!sounding)
        return lastPosition;
    // Started at 10 s from 2 s into a 5 s file, it has reached 4 s at 12 s; at 14 s a loop is at 1
    // s, while a plain play stays at 5 s.
    const Duration reached = options.from + (mixer.loop.now() - startedAt);
    return options.loop && length > 0ms ? reached % length : std::min(reached, length);
}

void Playback::silence()
{
    if (!sounding)
        return;
    // Read before `sounding` is cleared, since `position` returns the stored value from then on.
    lastPosition = position();
    sounding = false;
    // The device lags the clock a little, so a sound that is complete is left to finish by itself.
    if (options.loop || lastPosition < length)
        mixer.audio.stop(voice);
}

void Playback::due()
{
    // Taken out first because `ended` clears the handler. It runs last, so it finds the channel
    // already over.
    const auto action = std::exchange(onEnd, {});
    silence();
    end();
    if (action)
        action();
}

void Playback::ended()
{
    onEnd = {};
    if (!playsOut)
        silence();
}

Result<Duration> Mixer::measure(const Location& sound)
{
    const auto file = files.resolve(sound);
    Result<Duration> length = file ? audio.measure(*file) : failure("not a permitted path");
    if (!length)
        loop.report({Problem::Kind::MissingSound, "missing sound: " + sound.path + " (" + length.error() + ")"});
    return length;
}

Channel Mixer::play(Owner& owner, const Location& sound, PlayOptions options)
{
    const auto playback = owner.make<Playback>(*this, options);
    if (!playback->active())
        return {};
    sweep();
    const Result<Duration> length = measure(sound);
    playback->failed = !length || channels.size() >= maxChannels;
    playback->startedAt = loop.now();
    channels.push_back(playback);
    if (playback->failed) {
        if (length)
            log::trace("no channel is free for {}", sound.path);
        // The loop runs this on a later turn, which gives the caller time to set `onEnd` on the
        // returned channel.
        loop.schedule(playback, playback->startedAt);
        return Channel{playback};
    }

    const Duration from = playback->options.from = std::clamp(options.from, Duration{}, *length);
    playback->length = *length;
    playback->sounding = true;
    playback->voice = audio.start({*files.resolve(sound), from, options.loop, options.volume});
    // From 2 s into a 5 s file, the end is due 3 s after the start. A loop is never scheduled.
    if (!options.loop)
        loop.schedule(playback, playback->startedAt + *length - from);
    return Channel{playback};
}

void Mixer::sweep()
{
    std::erase_if(channels, [](const std::shared_ptr<Playback>& channel) {
        // A sound that outlived its scope has no end scheduled, so its `sounding` flag is cleared
        // here once the clock has passed its length.
        if (!channel->active() && !Channel{channel}.playing())
            channel->silence();
        return !channel->active() && !channel->sounding;
    });
}

void Mixer::stopAll()
{
    for (const auto& channel : std::exchange(channels, {}))
        Channel{channel}.stop();
}

void Mixer::stopAllButPlayOuts()
{
    for (const auto& channel : std::vector{channels})
        if (!channel->playsOut)
            Channel{channel}.stop();
}

void Mixer::stopAllOf(const Owner& owner)
{
    for (const auto& channel : std::vector{channels})
        if (channel->belongsTo(owner))
            Channel{channel}.stop();
}

bool Channel::playing() const
{
    // An active sound counts as playing until its end has run, even if the clock is slightly past
    // its length.
    return playback && playback->sounding && (playback->options.loop || playback->active() || position() < length());
}

bool Channel::failed() const
{
    return playback && playback->failed;
}

Duration Channel::position() const
{
    return playback ? playback->position() : Duration{};
}

Duration Channel::length() const
{
    return playback ? playback->length : Duration{};
}

const Channel& Channel::onEnd(std::function<void()> action) const
{
    if (playback && playback->active())
        playback->onEnd = std::move(action);
    return *this;
}

const Channel& Channel::setVolume(double volume) const
{
    if (playing())
        playback->mixer.audio.setVolume(playback->voice, volume);
    return *this;
}

void Channel::stop() const
{
    if (!playback)
        return;
    // Silenced explicitly, because `ended` leaves a sound marked to play out sounding.
    playback->silence();
    playback->end();
}

const Channel& Channel::playOut() const
{
    if (playback)
        playback->playsOut = true;
    return *this;
}

} // namespace zunto
