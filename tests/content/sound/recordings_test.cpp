/*
 * Records sounds through the build's own cache, decodes the MP3 bytes again and measures length,
 * peak and loudness. The first test covers the sounds of the packs, the effects and the letters,
 * the second covers the tunes as loops, and the third checks the loudness meter on a computed
 * tone.
 */
#include "content/base/cache.h"
#include "content/base/parallel.h"
#include "content/recipes.h"
#include "content/sound/effects/effect_library.h"
#include "content/sound/music/tune_library.h"
#include "content/sound/signal/loudness.h"
#include "content/sound/signal/mp3.h"
#include "content/sound/studio.h"
#include "content/workshop/all_sounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zunto::content {
namespace {

/// The cache of the content build, so these are the very bytes that the packs hold.
const Cache cache{Cache::usualFolder()};
// Has to stay below the cache, since globals of one file are constructed in the order of their
// definitions.
const Studio studio{cache};

// The larger swing to either side of zero. The samples must not be empty.
float peakOf(std::span<const float> samples)
{
    const auto [low, high] = std::ranges::minmax(samples);
    return std::max(-low, high);
}

void expectSound(const Sound& sound)
{
    SCOPED_TRACE(sound.title());
    const Recording recording = studio.record(sound);
    const Result<Samples> samples = decodeMp3(recording.mp3);
    ASSERT_TRUE(samples) << samples.error();
    EXPECT_EQ(samples->size(), samplesIn(recording.length));
    EXPECT_LT(peakOf(*samples), 0.99);
    EXPECT_NEAR(loudnessOf(*samples), loudnessFor(sound.kind()), 2);
}

TEST(Recordings, EverySoundDecodesWholeAtItsKindsLoudnessWithoutClipping)
{
    RecipeBook book;
    addAllRecipes(book);
    std::vector<Sound> sounds = allSoundsOf(makePacks(book, "*"));
    for (const auto& [name, effect] : allEffects())
        sounds.push_back(Sound::effect(name));
    for (char letter = 'a'; letter <= 'z'; ++letter)
        sounds.push_back(Sound::letterSound(letter));
    // Hands over the whole list at once, before the parallel checks ask for the sounds singly.
    studio.prepare(sounds);
    parallelFor(sounds.size(), [&](std::size_t i) { expectSound(sounds[i]); });
}

TEST(Recordings, EveryTuneLoopsInTimeWithoutAGapOrAClick)
{
    ASSERT_GE(allTunes().size(), 8U);
    for (const auto& [name, score] : allTunes()) {
        SCOPED_TRACE(name);
        const Samples samples = decodeMp3(studio.record(Sound::tune(name)).mp3).value();
        EXPECT_EQ(samples.size(), samplesIn(songTimes(score).lastBarEnd));
        // Silence at the start, such as an encoder's padding, would be heard as a gap on each
        // turn.
        EXPECT_GT(peakOf(std::span{samples}.first(samplesIn(20ms))), 0.001);
        // In a loop the first sample follows the last, and a jump between them clicks.
        EXPECT_LT(std::abs(samples.front() - samples.back()), 0.02);
    }
}

TEST(Recordings, LoudnessIsThatOfTheSoundAndNotOfItsPauses)
{
    Samples tone(sampleRate);
    for (std::size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.1F * std::sin(static_cast<float>(i) * 0.1F);
    // A sine with a peak of 0.1 has a root mean square of 0.0707, which is -23 dB.
    EXPECT_NEAR(loudnessOf(tone), -23, 0.3);
    // Adds four seconds of zeros to one of tone. A plain mean over all five would fall by 7 dB.
    tone.resize(5 * sampleRate);
    EXPECT_NEAR(loudnessOf(tone), -23, 0.3);
}

} // namespace
} // namespace zunto::content
