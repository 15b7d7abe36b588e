#pragma once

#include "runtime/engine/loop.h"
#include "runtime/files/files.h"
#include "runtime/ports/audio.h"
#include "runtime/sound/channel.h"

namespace zunto {

class Mixer;

/// One play of a sound. Its position and its end go by the clock; the audio port only makes it heard.
class Playback : public Timed {
public:
    Playback(Mixer& mixer, PlayOptions options) : Timed("sound"), mixer(mixer), options(options) {}

    Duration position() const;
    /// Fixes the position and stops the voice.
    void silence();

private:
    friend Channel;
    friend Mixer;

    void due() override;
    void ended() override;

    Mixer& mixer; ///< Used only while the sound is active or sounding, which never outlasts the mixer.
    PlayOptions options;
    Duration length{};
    Duration startedAt{};
    Duration lastPosition{};
    Audio::Voice voice = 0;
    bool sounding = false;
    bool failed = false;
    bool playsOut = false;
    std::function<void()> onEnd;
};

/// All channels.
class Mixer {
public:
    Mixer(Loop& loop, Audio& audio, const Files& files) : loop(loop), audio(audio), files(files) {}
    ~Mixer() { stopAll(); }

    /// A failure is recorded as a problem.
    Result<Duration> measure(const Location& sound);
    Channel play(Owner& owner, const Location& sound, PlayOptions options);
    void stopAll();
    /// As `stopAll`, but a channel let out to play out of its scope plays on.
    void stopAllButPlayOuts();
    void stopAllOf(const Owner& owner);

private:
    friend Channel;
    friend Playback;

    /// Forgets the channels that are over.
    void sweep();

    Loop& loop;
    Audio& audio;
    const Files& files;
    std::vector<std::shared_ptr<Playback>> channels;
};

} // namespace zunto
