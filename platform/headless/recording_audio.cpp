/*
 * Keeps a list of sounds instead of playing them. A voice is a sound's place in that list, counted
 * from 1, and whether it still plays is worked out from the clock when asked.
 */
#include "platform/headless/recording_audio.h"

#include "platform/io/local/mp3_file.h"
#include "runtime/ports/clock.h"

namespace zunto {

Result<Duration> RecordingAudio::measure(const std::string& file)
{
    auto length = measureMp3(file);
    return length || !standInLength ? length : *standInLength;
}

Audio::Voice RecordingAudio::start(const Playback& playback)
{
    // Without a slash `rfind` gives npos, and adding 1 makes that 0, so the whole string is kept.
    const std::string name = playback.file.substr(playback.file.rfind('/') + 1);
    sounds.push_back({.name = name.substr(0, name.rfind('.')), .playback = playback, .startedAt = clock.now()});
    return sounds.size();
}

void RecordingAudio::stop(Voice voice)
{
    // Voice 0 wraps to a huge index and is ignored. A sound already over keeps `stoppedAt` unset.
    if (voice - 1 < sounds.size() && isPlaying(sounds[voice - 1]))
        sounds[voice - 1].stoppedAt = clock.now();
}

void RecordingAudio::setVolume(Voice voice, double volume)
{
    if (voice - 1 < sounds.size())
        sounds[voice - 1].playback.volume = volume;
}

std::vector<std::string> RecordingAudio::takeNames()
{
    std::vector<std::string> names;
    for (; taken < sounds.size(); ++taken)
        names.push_back(sounds[taken].name);
    return names;
}

std::vector<std::string> RecordingAudio::playing()
{
    std::vector<std::string> names;
    for (const PlayedSound& sound : sounds)
        if (isPlaying(sound))
            names.push_back(sound.name);
    return names;
}

bool RecordingAudio::isPlaying(const PlayedSound& sound)
{
    // A sound of 5 s started from 2 s is over after 3 s, unless it loops; one that cannot be
    // measured is over at once.
    const Duration position = sound.playback.from + clock.now() - sound.startedAt;
    return !sound.stoppedAt && (sound.playback.loop || position < measure(sound.playback.file).value_or(0s));
}

} // namespace zunto
