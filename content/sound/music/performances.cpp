/*
 * Turns a score into a sound source. The constructor arranges the score once, and the other
 * methods read that arrangement, so the definition, the phrases and the recording describe the
 * same music. A recording starts with the band, takes the singing into the same samples, and is
 * cut to length last, in the way the performance asks for.
 */
#include "content/sound/music/performances.h"

#include "content/base/digest.h"
#include "content/sound/music/band.h"
#include "content/sound/signal/loudness.h"
#include "content/sound/voice/letter_sounds.h"
#include "content/sound/voice/singing.h"

#include <fmt/core.h>

namespace zunto::content {

namespace {

/// The band stays this far below a singer, so that every word is understood.
constexpr double underTheVoice = -7;

// Rounds the end of the last bar up to a half second and adds another, so at least 500 ms remain
// for ringing out: 10,200 ms gives 11,000 ms, and 10,000 ms gives 10,500 ms.
Duration songLength(const Arrangement& arrangement)
{
    constexpr Duration unit = 500ms;
    return unit * ((arrangement.length + unit - 1ms) / unit + 1);
}

class PerformedScore final : public SoundSource {
public:
    PerformedScore(const Score& score, Performance performance) : arrangement(arrange(score)), performance(performance)
    {
        // With no lines left, the methods below pass over the singing without asking about the
        // performance again.
        if (performance != Performance::Sung)
            arrangement.lines.clear();
    }

    std::string definition() const override
    {
        std::string notes;
        for (const Stem& stem : arrangement.stems)
            notes += fmt::format("{} {}", stem.decibels, midiFileOf(stem));
        for (const SungLine& line : arrangement.lines) {
            const Phrase words = wordsOf(line.lyric);
            notes += keyOf(words);
            for (const SpokenWord& word : words)
                notes += word.letterSound != 0 ? letterSoundDefinition(word.letterSound) : "";
            for (const Note& note : line.melody)
                notes += fmt::format(" {}{}@{}", note.slurred ? "~" : "", note.key, note.start.count());
        }
        // The enumerator's number is part of the text, so reordering Performance changes the
        // definitions.
        return fmt::format("score {} {} {}", static_cast<int>(performance), toSeconds(arrangement.length),
                           digest(notes));
    }

    std::vector<Phrase> phrases() const override
    {
        std::vector<Phrase> all;
        for (const SungLine& line : arrangement.lines) {
            for (Phrase& phrase : phrasesToSing(wordsOf(line.lyric)))
                all.push_back(std::move(phrase));
        }
        return all;
    }

    Take perform(const SpeechEngine& engine) const override
    {
        Samples samples = play(arrangement.stems, loudnessFor(SoundKind::Voice) + underTheVoice);
        for (const SungLine& line : arrangement.lines)
            sing(engine, wordsOf(line.lyric), line.melody, samples);

        if (performance == Performance::Looped) {
            // The remainder also folds a tail longer than the loop: with 1,000 samples to a loop,
            // sample 2,300 is added to sample 300.
            const std::size_t loop = samplesIn(arrangement.length);
            for (std::size_t i = loop; i < samples.size(); ++i)
                samples[i % loop] += samples[i];
            samples.resize(loop);
        } else if (performance == Performance::Sung) {
            samples.resize(samplesIn(songLength(arrangement)));
            fadeOut(samples, 500ms);
        } else {
            samples.resize(samplesIn(arrangement.length + 600ms));
            fadeOut(samples, 600ms);
        }
        return {.samples = std::move(samples), .exactLength = performance != Performance::Once};
    }

private:
    Arrangement arrangement;
    Performance performance;
};

} // namespace

std::shared_ptr<const SoundSource> performed(const Score& score, Performance performance)
{
    return std::make_shared<PerformedScore>(score, performance);
}

SongTimes songTimes(const Score& score)
{
    const Arrangement arrangement = arrange(score);
    // The sung recording is sized by songLength too, which keeps these times in step with it.
    return {arrangement.passageStarts, arrangement.length, songLength(arrangement)};
}

} // namespace zunto::content
