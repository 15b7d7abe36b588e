/*
 * Tests speech and song at two levels: the phones and frames that the engine plans, and the
 * samples that are sung from them. Pitch is measured from the finished track by keySungAt, and
 * breath and consonants from the frames. Texts go through wordsOf before the engine sees them.
 */
#include "content/base/cache.h"
#include "content/base/disk.h"
#include "content/sound/music/arrangement.h"
#include "content/sound/signal/loudness.h"
#include "content/sound/studio.h"
#include "content/sound/voice/singing.h"
#include "tests/content/sound/refusal.h"

#include <cmath>
#include <numeric>

namespace zunto::content {
namespace {

using testing::HasSubstr;

// Gives each test an engine on an empty cache of its own. The order of the members matters: the
// folder must exist before the cache, and the cache before the engine, and they go in reverse.
class Voice : public testing::Test {
protected:
    const ScratchFolder folder;
    const Cache cache{folder.path()};
    const SpeechEngine engine{cache};
};

/// In MIDI keys, by the lag at which a stretch is most like itself.
double keySungAt(const Samples& track, Duration time)
{
    // The bounds check covers the first sample alone. The track must go on for 2000 samples and
    // the longest lag after it.
    const float* const stretch = &track.at(samplesIn(time));
    std::size_t period = 0;
    double best = 0;
    // The lags reach from 390 down to 200 hertz. That is less than an octave, so double the
    // period, at which a steady tone is just as like itself, stays out of reach. Keys outside
    // about 55.4 to 66.9 cannot be found.
    for (std::size_t lag = sampleRate / 390; lag < sampleRate / 200; ++lag) {
        if (const double likeness = std::inner_product(stretch, stretch + 2000, stretch + lag, 0.0); likeness > best) {
            best = likeness;
            period = lag;
        }
    }
    // 440 hertz is key 69 and an octave is 12 keys, so 220 hertz gives 57.
    return 69 + 12 * std::log2(sampleRate / 440.0 / static_cast<double>(period));
}

TEST_F(Voice, SaysTheSenseThatTheTextMeans)
{
    // A capital A is the letter's name when alone or before "is", but the article before "cat".
    // The mark in read#past chooses the sense and is not spoken.
    const std::pair<const char*, const char*> cases[] = {
        {"A", "ey"},
        {"a", "ah"},
        {"A cat", "ax k ae t"},
        {"A is big", "ey ih z b ih g"},
        {"Big A, a bee", "b ih g ey ax b iy"},
        {"I read#past.", "ay r eh d"},
        {"“Baa!”", "b aa"},
        {"7", "s eh v ax n"},
    };
    for (const auto& [text, expected] : cases) {
        std::string phones;
        for (const Phone& phone : engine.say(wordsOf(text), 1).phones)
            phones += (phones.empty() ? "" : " ") + phone.name;
        EXPECT_EQ(phones, expected) << text;
    }
}

TEST_F(Voice, EndsALoneWordWithAConsonantThatIsHeardButDoesNotDrownTheVowel)
{
    for (const char* word : {"cat", "boat", "cup", "book", "fish", "push", "six"}) {
        const Utterance said = engine.say(wordsOf(word), 1);
        // Looks at the second half of the phone, where the release of a final consonant is.
        // Silence gives minus infinity and so fails the lower limit.
        const auto decibelsAtTheEndOf = [&](const Phone& phone) {
            double peak = 0;
            for (std::size_t i = std::midpoint(phone.begin, phone.end); i < phone.end; ++i)
                peak = std::max(peak, strengthOf(said.frames[i]) * said.frames[i].gain);
            return 20 * std::log10(peak);
        };
        // In all these words the phone at index 1 is the vowel.
        EXPECT_THAT(decibelsAtTheEndOf(said.phones.back()) - decibelsAtTheEndOf(said.phones[1]),
                    testing::AllOf(testing::Gt(-25), testing::Lt(-3)))
            << word;
    }
}

TEST_F(Voice, TellsPFromBByTheBreathBeforeTheVowel)
{
    const auto breathIn = [&](const char* letter) {
        // Breath is a frame without pitch that is still strong enough to hear.
        const auto isBreath = [](const VoiceFrame& f) { return f.hertz == 0 && strengthOf(f) * f.gain > 0.002; };
        const Utterance said = engine.say(wordsOf(letter), 1);
        return voiceFrameLength * std::ranges::count_if(std::span{said.frames}.first(said.phones[1].end), isBreath);
    };
    EXPECT_GE(breathIn("P"), 50ms);
    EXPECT_LE(breathIn("B"), 20ms);
}

TEST_F(Voice, SingsEachSyllableOnItsNoteAndRestsInBetween)
{
    // "Seven" takes two notes, "ducks" is held over G and the slurred A, and "yellow" follows the
    // rest.
    const SungLine line =
        arrange({100, "solo", "flute", -3, {{"z2 C2 E2 G2 ~A2 z4 F2 D4", "", "Seven ducks, yellow"}}}).lines.at(0);
    Samples track;
    sing(engine, wordsOf(line.lyric), line.melody, track);
    // Measuring 80 ms into the note gives the voice time to arrive at its key.
    for (const Note& note : line.melody)
        EXPECT_NEAR(keySungAt(track, note.start + 80ms), note.key, 0.2);
    // This stretch lies within the rest, between "ducks" and "yellow".
    EXPECT_LT(loudnessOf({&track.at(samplesIn(3200ms)), &track.at(samplesIn(3900ms))}), -70);
}

TEST_F(Voice, NamesTheSongAndTheLineWhoseSyllablesMissItsNotes)
{
    const Sound song = Sound::song({.groove = "solo", .passages = {{"C D", "", "Hello"}, {"C D", "", "Butterfly"}}});
    EXPECT_THAT(refusalOf([&] { Studio{cache}.record(song); }),
                AllOf(HasSubstr("song \"Hello\""), HasSubstr("butterfly"), HasSubstr("3 syllables for 2 notes")));
}

TEST_F(Voice, MakesTheSameBytesAloneAndAmongOthers)
{
    const std::vector sounds{Sound::word("cat"), Sound::word("baa"), Sound::instruction("The cat says /m/."),
                             Sound::effect("right")};
    const Studio together{cache};
    together.prepare(sounds);
    // Each sound is made again in an empty cache, so nothing left by its neighbours can have a
    // part in it.
    for (const Sound& sound : sounds) {
        const ScratchFolder otherFolder;
        const Cache otherCache{otherFolder.path()};
        EXPECT_TRUE(Studio{otherCache}.record(sound).mp3 == together.record(sound).mp3) << sound.title();
    }
}

} // namespace
} // namespace zunto::content
