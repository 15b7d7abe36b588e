/*
 * Reads a text aloud sentence by sentence and records when each word is heard. spoken turns the
 * text into words and wraps them in a SpokenText, which splits them into phrases once, when it is
 * made. Its definition, its list of phrases and its performance all work from that split, and each
 * tells a letter sound by the first word of a phrase. perform makes each phrase separately and
 * strings them together with gaps.
 */
#include "content/sound/voice/speaking.h"

#include "content/movie/content_error.h"
#include "content/sound/signal/loudness.h"
#include "content/sound/voice/letter_sounds.h"

#include <algorithm>
#include <cmath>

namespace zunto::content {

namespace {

constexpr double usualHertz = 172;

/// Each sentence is a phrase, and so is each letter's sound.
std::vector<Phrase> phrasesOf(const Phrase& words)
{
    std::vector<Phrase> phrases;
    bool open = false;
    for (const SpokenWord& word : words) {
        // "Hi there. /b/ is big." gives "Hi there.", "/b/" and "is big." Mere punctuation joins
        // the phrase before it, even a finished one, so a letter sound always stands first in its
        // phrase.
        if (phrases.empty() || (!word.spelling.empty() && (!open || word.letterSound != 0)))
            phrases.emplace_back();
        phrases.back().push_back(word);
        // Punctuation after a word leaves the state alone, but at the very start it opens the
        // phrase that the first word then joins.
        if (!word.spelling.empty() || phrases.back().size() == 1)
            open = word.letterSound == 0 && (word.pause == 0 || word.pause == ',');
    }
    return phrases;
}

Take speak(const SpeechEngine& engine, const Phrase& phrase, const Manner& manner)
{
    Utterance utterance = engine.say(phrase, manner.pace);
    for (VoiceFrame& frame : utterance.frames) {
        if (frame.hertz > 0) {
            // Distances from the usual pitch grow as ratios: with a liveliness of 2, 215 Hz is
            // 1.25 times the usual and becomes 1.25 * 1.25 * 172 = 268.75 Hz. A lift of 12 doubles
            // that. Frames without pitch are left at 0.
            const double melody = std::pow(frame.hertz / usualHertz, manner.liveliness);
            frame.hertz = static_cast<float>(usualHertz * melody * std::exp2(manner.lift / 12));
        }
    }

    // The voice breathes audibly in its pauses; only the ring of the last phone is kept.
    constexpr std::size_t ring = 8;
    // There is a first phone, since say throws when it finds none.
    const std::size_t first = utterance.phones.front().begin;
    const std::size_t last = std::min(utterance.phones.back().end + ring, utterance.frames.size());
    const std::size_t begin = first - std::min(first, ring / 2);
    Take take{.samples = vocode(std::span{utterance.frames}.subspan(begin, last - begin))};
    // The cut can fall in the middle of sound, so both ends are faded to avoid a click.
    fadeIn(take.samples, 15ms);
    fadeOut(take.samples, 60ms);

    const auto timeOf = [&](std::size_t frame) { return voiceFrameLength * static_cast<int>(frame - begin); };
    Duration reached{};
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // A word without phones, such as a lone dash, keeps this empty span at the end of the word
        // before it.
        WordTime time{phrase[i].written, reached, reached};
        if (const auto start = std::ranges::find(utterance.phones, i, &Phone::word); start != utterance.phones.end()) {
            const auto end = std::find_if(start, utterance.phones.end(), [&](const Phone& p) { return p.word != i; });
            time.start = timeOf(start->begin);
            time.end = reached = timeOf(std::prev(end)->end);
        }
        take.words.push_back(std::move(time));
    }
    return take;
}

Take soundOut(const SpeechEngine& engine, const Phrase& phrase)
{
    Take take{.samples = letterSoundOf(engine, phrase.front().letterSound)};
    // The letter and any punctuation after it share the whole length of the sound. The manner
    // plays no part here.
    for (const SpokenWord& word : phrase)
        take.words.push_back({word.written, {}, lengthOf(take.samples.size())});
    return take;
}

class SpokenText final : public SoundSource {
public:
    SpokenText(const Phrase& words, const Manner& manner) : parts(phrasesOf(words)), manner(manner) {}

    std::string definition() const override
    {
        std::string text = fmt::format("spoken {} {} {} {}:", manner.pace, manner.lift, manner.liveliness,
                                       toSeconds(manner.betweenSentences));
        for (const Phrase& part : parts) {
            // The written words count because the word times quote them; that also covers
            // keepsWriting, which is not listed itself.
            for (const SpokenWord& word : part)
                text += " " + word.written;
            const char letter = part.front().letterSound;
            text += " = " + (letter != 0 ? letterSoundDefinition(letter) : keyOf(part));
        }
        return text;
    }

    std::vector<Phrase> phrases() const override
    {
        std::vector<Phrase> all;
        // Must name the same phrases that perform asks the engine for.
        for (const Phrase& part : parts)
            all.push_back(part.front().letterSound != 0 ? carrierOf(part.front().letterSound) : part);
        return all;
    }

    Take perform(const SpeechEngine& engine) const override
    {
        Take whole;
        Duration start{};
        for (const Phrase& part : parts) {
            Take take = part.front().letterSound != 0 ? soundOut(engine, part) : speak(engine, part, manner);
            setLoudness(take.samples, loudnessFor(SoundKind::Voice));
            mixInto(whole.samples, take.samples, samplesIn(start));
            for (const WordTime& word : take.words)
                whole.words.push_back({word.word, start + word.start, start + word.end});
            // Measured after mixing, so the gap follows the sound so far: after 1 s of speech
            // ending in a full stop, the next phrase starts at 1.35 s by default. A phrase cut off
            // by a letter sound has no closing pause and gets 180 ms.
            start = lengthOf(whole.samples.size()) + (part.back().pause != 0 ? manner.betweenSentences : 180ms);
        }
        return whole;
    }

private:
    std::vector<Phrase> parts;
    Manner manner;
};

} // namespace

std::shared_ptr<const SoundSource> spoken(std::string_view text, const Manner& manner)
{
    Phrase words = wordsOf(text);
    if (std::ranges::all_of(words, &std::string::empty, &SpokenWord::spelling))
        throw ContentError{"there is nothing to say in \"{}\"", text};
    // The check above also refuses a text without words, so there is a last one. Its pause is set
    // before the key is made, which gives "cat" and "cat!" the same sound.
    words.back().pause = '.';
    for (SpokenWord& word : words) {
        if (!manner.keepsWriting && !word.spelling.empty())
            word.written = word.spelling;
    }
    return std::make_shared<SpokenText>(words, manner);
}

} // namespace zunto::content
