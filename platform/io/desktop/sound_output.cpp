/*
 * Plays MP3 files through OpenAL, each voice with its own source and a small ring of buffers.
 * Starting a voice fills its ring and sets it playing; after that `feed` must come round often
 * enough to refill the buffers that have been played, and it drops voices whose queue has run out.
 * Making the device's context current comes before any source or buffer is made, and the voices
 * are destroyed before the device.
 */
#include "platform/io/desktop/sound_output.h"

#include "platform/io/local/mp3_file.h"
#include "runtime/base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <vector>

namespace zunto {

struct SoundOutput::OpenDevice {
    OpenDevice() : device(alcOpenDevice(nullptr), alcCloseDevice)
    {
        // Voices are all stereo and use no effects, so neither mono sources nor effect sends are
        // requested.
        constexpr ALCint attributes[] = {
            ALC_STEREO_SOURCES, 128, ALC_MONO_SOURCES, 0, ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
        if (device)
            context.reset(alcCreateContext(device.get(), attributes));
        alcMakeContextCurrent(context.get());
    }
    // The context is released from use here, before the members destroy it.
    ~OpenDevice() { alcMakeContextCurrent(nullptr); }

    std::unique_ptr<ALCdevice, ALCboolean (*)(ALCdevice*)> device;
    // Declared after the device so that it is destroyed first, as a device must not close under
    // its context.
    std::unique_ptr<ALCcontext, void (*)(ALCcontext*)> context{nullptr, alcDestroyContext};
};

/// One voice: a file, and about a second of it queued in a ring of buffers.
class SoundOutput::Stream {
public:
    Stream(Mp3File mp3, bool loop) : file(std::move(mp3)), loop(loop)
    {
        constexpr ALint sincResampler = 3; // The default, a linear one, makes speech harsh.
        alGenSources(1, &source);
        alGenBuffers(ringSize, ring.data());
        spare.assign(ring.begin(), ring.end());
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        // Resamplers are numbered from 0, so with three of them the choice falls back to number 2.
        alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, std::min(sincResampler, alGetInteger(AL_NUM_RESAMPLERS_SOFT) - 1));
    }

    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    ~Stream()
    {
        alDeleteSources(1, &source);
        alDeleteBuffers(ringSize, ring.data());
    }

    void setVolume(double volume) const
    {
        alSourcef(source, AL_GAIN, static_cast<float>(std::clamp(volume, 0.0, 1.0)));
    }

    /// False once all has been heard.
    bool feed()
    {
        // Read first: a source that stops later has played buffers in its queue, and must not start on them again.
        const bool playing = property(AL_SOURCE_STATE) == AL_PLAYING;
        // The new slot at the end receives the name of the buffer that is taken off the queue.
        for (int played = property(AL_BUFFERS_PROCESSED); played > 0; --played)
            alSourceUnqueueBuffers(source, 1, &spare.emplace_back());
        // A buffer leaves the spare ones only once it is queued. At the end of the file none can
        // be filled, and the queued ones play out over the following calls.
        while (!spare.empty() && fill(spare.back())) {
            alSourceQueueBuffers(source, 1, &spare.back());
            spare.pop_back();
        }
        if (property(AL_BUFFERS_QUEUED) == 0)
            return false;
        // Covers both a new voice and one that ran dry because `feed` came late.
        if (!playing)
            alSourcePlay(source);
        return true;
    }

private:
    static constexpr int ringSize = 4;

    int property(ALenum name) const
    {
        ALint value = 0;
        alGetSourcei(source, name, &value);
        return value;
    }

    bool fill(ALuint buffer)
    {
        // Holds 12,000 pairs of samples, a quarter of a second at 48 kHz, so the ring of four
        // holds one second.
        std::array<std::int16_t, 2 * 12'000> block;
        auto filled = file.read(block);
        // The rest of the block is filled from the start of the file, so that a loop has no gap:
        // after the last 5,000 samples up to 19,000 more follow. A file that yields nothing after
        // the rewind ends the loop, which would otherwise go on for ever.
        while (loop && filled < block.size() && file.seek({})) {
            const auto more = file.read(std::span{block}.subspan(filled));
            loop = more > 0;
            filled += more;
        }
        if (filled > 0)
            alBufferData(buffer, AL_FORMAT_STEREO16, block.data(), static_cast<ALsizei>(filled * sizeof block[0]),
                         file.sampleRate());
        return filled > 0;
    }

    Mp3File file;
    bool loop;
    ALuint source = 0;
    std::array<ALuint, ringSize> ring{};
    std::vector<ALuint> spare;
};

SoundOutput::SoundOutput() : opened(std::make_unique<OpenDevice>())
{
    // A missing device leaves the context null too, so this one test covers both failures.
    if (!opened->context) {
        log::warn("there is no sound device: running silently");
        opened.reset();
    }
}

SoundOutput::~SoundOutput() = default;

// `voice` must be a number not in use, because `emplace` keeps an existing entry and discards the
// new stream. A file that cannot be opened, cannot reach the starting point or holds no sound
// leaves no voice behind.
void SoundOutput::start(Audio::Voice voice, const Audio::Playback& playback)
{
    if (!opened)
        return;
    auto file = Mp3File::open(playback.file);
    if (!file)
        return log::trace("{}", file.error());
    if (playback.from > Duration::zero() && !file->seek(playback.from))
        return;
    // `rest` may have paused the device, and a paused one would not play the new voice.
    alcDeviceResumeSOFT(opened->device.get());
    auto stream = std::make_unique<Stream>(std::move(*file), playback.loop);
    stream->setVolume(playback.volume);
    if (stream->feed())
        streams.emplace(voice, std::move(stream));
}

void SoundOutput::stop(Audio::Voice voice)
{
    // A voice that has already ended is no longer in the map, and stopping it does nothing.
    streams.erase(voice);
}

void SoundOutput::setVolume(Audio::Voice voice, double volume)
{
    if (const auto found = streams.find(voice); found != streams.end())
        found->second->setVolume(volume);
}

// Only the listener's gain changes, so muted voices run on and are heard again at their current
// place.
void SoundOutput::setMuted(bool muted)
{
    if (opened)
        alListenerf(AL_GAIN, muted ? 0 : 1);
}

void SoundOutput::feed()
{
    for (auto stream = streams.begin(); stream != streams.end();)
        stream = stream->second->feed() ? std::next(stream) : streams.erase(stream);
}

void SoundOutput::rest()
{
    if (opened)
        alcDevicePauseSOFT(opened->device.get());
}

} // namespace zunto
