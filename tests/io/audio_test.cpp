/*
 * Plays generated tones through the real audio code and examines what comes out. Each test encodes
 * samples as an MP3 file, and play() runs a scene in a child process whose sound library writes to
 * a wave file instead of a loudspeaker. The parent then reads that file with heard(), which
 * reduces it to one peak per hundredth of a second. Parent and child share nothing but the files
 * in the scratch folder.
 */
#include "content/base/disk.h"
#include "content/sound/signal/mp3.h"
#include "platform/io/desktop/streaming_audio.h"
#include "platform/io/local/mp3_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace zunto {
namespace {

using namespace content;
using std::this_thread::sleep_for;

/// At 500 Hz, so that a whole number of milliseconds that is even holds whole periods.
Samples tone(Duration length)
{
    Samples samples(samplesIn(length));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 500 * double(i) / sampleRate));
    return samples;
}

/// The sound library reads its configuration once, so each scene plays in a process of its own.
class AudioTest : public testing::Test {
protected:
    // The scene runs in the child that EXPECT_EXIT makes, so variables it changes stay unchanged
    // in the test. A crash or another exit code fails the test. The rate, channels and sample type
    // set here are what heard() counts on.
    void play(const std::string& driver, const std::function<void(Audio&)>& scene)
    {
        writeFile(folder / "sound.conf", "[general]\ndrivers=" + driver + "\nfrequency=32000\nchannels=stereo\n" +
                                             "sample-type=int16\n[wave]\nfile=" + folder / "heard.wav" + "\n");
        const auto run = [&] {
            setenv("ALSOFT_CONF", (folder / "sound.conf").c_str(), 1);
            // This variable would take precedence over the drivers named in the configuration.
            unsetenv("ALSOFT_DRIVERS");
            {
                // The inner block destroys the audio before _exit(), which runs no destructors.
                StreamingAudio audio;
                scene(audio);
            }
            _exit(0);
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
    }

    /// The peak of each hundredth of a second, from the first that is heard to the last.
    std::vector<double> heard() const
    {
        const auto wave = readFile(folder / "heard.wav");
        std::vector<double> peaks;
        // The samples begin 8 bytes after the start of "data", past the tag and the size. A frame
        // is 4 bytes, two channels of 16 bits, and the left one is enough.
        for (std::size_t at = wave.find("data") + 8, frame = 0; at + 4 <= wave.size(); at += 4) {
            std::int16_t left = 0;
            std::memcpy(&left, &wave[at], sizeof left);
            // Leading silence is skipped without counting frames, so the first peak starts at the
            // first loud sample.
            if (peaks.empty() && std::abs(left) < 500)
                continue;
            // At 32000 frames a second, 320 make a hundredth: frame 0 opens the first peak and
            // frame 320 the second.
            if (frame++ % 320 == 0)
                peaks.push_back(0);
            peaks.back() = std::max(peaks.back(), std::abs(left) / 32768.0);
        }
        // Only silence at the end is dropped; a gap in the middle stays as low peaks.
        while (!peaks.empty() && peaks.back() < 0.02)
            peaks.pop_back();
        return peaks;
    }

    std::string file(const std::string& name, std::string_view bytes) const
    {
        writeFile(folder / name, bytes);
        return folder / name;
    }

    ScratchFolder folder;
};

TEST_F(AudioTest, ALoopHasNoGapAndEndsWhenItIsStopped)
{
    const auto sound = file("tone.mp3", encodeMp3(tone(200ms)));
    play("wave", [&](Audio& audio) {
        const auto voice = audio.start({.file = sound, .loop = true, .volume = 0.5});
        sleep_for(2s);
        audio.stop(voice);
        // If stop() had no effect, this wait would bring the count to about 350 peaks, above the
        // 300 allowed.
        sleep_for(1500ms);
    });
    const auto peaks = heard();
    ASSERT_NEAR(double(peaks.size()), 200, 100);
    // The tone peaks at 0.5 and the volume halves it to 0.25. The first peak and the last three
    // are left out, as the sound may start or end within them.
    for (std::size_t i = 1; i + 3 < peaks.size(); ++i)
        ASSERT_NEAR(peaks[i], 0.25, 0.05) << i * 10 << " ms";
}

TEST_F(AudioTest, AVoicePlaysOnceFromItsOffset)
{
    auto samples = tone(1s);
    // The file holds a tone up to 1 s, silence up to 3 s and a tone up to 4.5 s. Playing from 2 s
    // gives a second of silence, which heard() skips, and then 150 peaks.
    mixInto(samples, tone(1500ms), samplesIn(3s));
    const auto sound = file("two tones.mp3", encodeMp3(samples));
    play("wave", [&](Audio& audio) {
        audio.start({.file = sound, .from = 2s});
        sleep_for(4s);
    });
    EXPECT_NEAR(double(heard().size()), 150, 3);
}

TEST_F(AudioTest, NothingIsHeardWhileMuted)
{
    const auto sound = file("tone.mp3", encodeMp3(tone(200ms)));
    play("wave", [&](Audio& audio) {
        audio.setMuted(true);
        audio.start({.file = sound, .loop = true});
        sleep_for(500ms);
    });
    EXPECT_TRUE(heard().empty());
}

TEST_F(AudioTest, BadFilesAndAMissingDeviceAreHarmless)
{
    const auto mp3 = encodeMp3(tone(2s));
    const auto good = file("good.mp3", mp3);
    const auto cut = file("cut.mp3", mp3.substr(0, mp3.size() / 2));
    const std::string bad[]{folder / "absent.mp3", folder.path(), file("empty.mp3", ""),
                            file("text.mp3", std::string(50'000, 'x')), file("header.mp3", mp3.substr(0, 300))};
    // There is nothing to hear here: the child only has to reach its end, both with an output and
    // with no driver that opens.
    for (const auto* driver : {"wave", "none"})
        play(driver, [&](Audio& audio) {
            // Adding one makes a number that this start() did not return, so stop() meets an
            // unknown voice as well.
            for (const auto& name : bad)
                audio.stop(audio.start({.file = name, .loop = true}) + 1);
            // An offset far past the end of a looping sound of 2 s.
            audio.start({.file = good, .from = 1h, .loop = true});
            audio.setVolume(audio.start({.file = cut, .from = 500ms, .loop = true}), 0.5);
            sleep_for(300ms);
        });

    EXPECT_EQ(measureMp3(good), 2s);
    EXPECT_NEAR(toSeconds(measureMp3(cut).value()), 1, 0.2);
    for (const auto& name : bad)
        EXPECT_FALSE(measureMp3(name)) << name;
}

} // namespace
} // namespace zunto
