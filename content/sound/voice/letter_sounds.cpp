/*
 * Cuts a letter's sound out of a carrier word spoken by the engine. One table row for each letter
 * says which phones to take and how to treat them, and `rowOf` is the only way to it. `carrierOf`
 * gives the phrase to be spoken, which `letterSoundOf` asks for again. That function then gathers
 * the frames, holds them if the row says so, gives them a new pitch, evens out their strength and
 * turns them into samples.
 */
#include "content/sound/voice/letter_sounds.h"

#include "content/movie/content_error.h"
#include "content/sound/voice/holding.h"

#include <algorithm>
#include <cmath>

namespace zunto::content {

namespace {

enum class Voicing { Rung, Whispered };

// `first` and `last` count from 0 within the carrier and are both included: "box" with 2 and 3
// takes its last two sounds and holds the final one.
struct LetterSound {
    std::string_view carrier;
    std::size_t first; ///< The phones of the carrier that make the sound.
    std::size_t last;
    Duration held; ///< How long the last of them is held; 0 for a sound that cannot be held.
    Duration release; ///< How much of the following vowel is kept.
    Voicing voicing;
};

using enum Voicing;
// The rows must stay in the order of the alphabet, since `rowOf` finds them by the letter's
// distance from 'a'.
constexpr LetterSound letterSounds[] = {
    {"hat", 1, 1, 340ms, 0ms, Rung},      {"bug", 0, 0, 0ms, 90ms, Rung},        {"cup", 0, 0, 0ms, 60ms, Whispered},
    {"duck", 0, 0, 0ms, 90ms, Rung},      {"head", 1, 1, 320ms, 0ms, Rung},      {"fun", 0, 0, 450ms, 0ms, Whispered},
    {"gut", 0, 0, 0ms, 90ms, Rung},       {"hut", 0, 0, 220ms, 60ms, Whispered}, {"hit", 1, 1, 300ms, 0ms, Rung},
    {"jug", 0, 0, 0ms, 80ms, Rung},       {"cup", 0, 0, 0ms, 60ms, Whispered},   {"luck", 0, 0, 420ms, 30ms, Rung},
    {"mat", 0, 0, 480ms, 0ms, Rung},      {"nut", 0, 0, 480ms, 0ms, Rung},       {"hot", 1, 1, 340ms, 0ms, Rung},
    {"pup", 0, 0, 0ms, 60ms, Whispered},  {"quack", 0, 1, 0ms, 40ms, Rung},      {"rug", 0, 0, 420ms, 20ms, Rung},
    {"sun", 0, 0, 480ms, 0ms, Whispered}, {"tub", 0, 0, 0ms, 40ms, Whispered},   {"hut", 1, 1, 300ms, 0ms, Rung},
    {"van", 0, 0, 450ms, 20ms, Rung},     {"won", 0, 0, 170ms, 90ms, Rung},      {"box", 2, 3, 260ms, 0ms, Whispered},
    {"yuck", 0, 0, 170ms, 90ms, Rung},    {"zip", 0, 0, 480ms, 0ms, Rung},
};

const LetterSound& rowOf(char letter)
{
    // Capitals are refused too, as they would index outside the table.
    if (letter < 'a' || letter > 'z')
        throw ContentError{"'{}' is not a letter, so it has no sound", letter};
    return letterSounds[letter - 'a'];
}

/// A gentle fall, as of something stated.
void intone(std::vector<VoiceFrame>& frames, Voicing voicing, bool held)
{
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const float progress = static_cast<float>(i) / static_cast<float>(frames.size());
        // A held sound rings in each of its frames, even where the voice had no pitch. One that is
        // not held keeps its unpitched frames, and a whispered one has no pitch at all.
        const bool rings = voicing == Rung && (held || frames[i].hertz > 0);
        // Falls from 208 Hz towards 172, slowly at first: halfway it is still at 199.
        frames[i].hertz = rings ? 208 - 36 * progress * progress : 0;
    }
}

} // namespace

Phrase carrierOf(char letter)
{
    // "say" is word 0, so the carrier is word 1, which `letterSoundOf` looks for.
    return wordsOf(fmt::format("say {}.", rowOf(letter).carrier));
}

std::string letterSoundDefinition(char letter)
{
    // Holds the whole row but none of the fixed numbers in the code, so changing a fade or the
    // pitch does not show here.
    const LetterSound& row = rowOf(letter);
    return fmt::format("/{} {}-{} {} {} {}/", row.carrier, row.first, row.last, toSeconds(row.held),
                       toSeconds(row.release), row.voicing == Rung);
}

Samples letterSoundOf(const SpeechEngine& engine, char letter, Duration longest)
{
    const LetterSound& row = rowOf(letter);
    const Utterance utterance = engine.say(carrierOf(letter), 0.8);
    const auto word = std::ranges::find(utterance.phones, std::size_t{1}, &Phone::word);
    const Phone& first = word[static_cast<std::ptrdiff_t>(row.first)];
    const Phone& last = word[static_cast<std::ptrdiff_t>(row.last)];
    const std::span<const VoiceFrame> all = utterance.frames;

    // A consonant's opening frames still hold the word before it.
    const std::size_t begin = first.begin + (first.isVowel() ? 0 : (first.end - first.begin) / 3);
    // If one phone is the whole sound, `begin` may already lie past its start. A phone from 30 to
    // 60 begins at 40, and nothing then comes before the core.
    const std::size_t lastBegin = std::max(begin, last.begin);
    // With a release the cut runs on into the vowel, so the phone is kept whole. Without one its
    // last quarter, nearest the next sound, is dropped.
    const std::size_t end = last.end - (row.release == 0ms ? (last.end - last.begin) / 4 : 0);
    const bool held = row.held > 0ms;

    std::vector<VoiceFrame> frames;
    const auto append = [&](std::span<const VoiceFrame> more) {
        frames.insert(frames.end(), more.begin(), more.end());
    };
    append(all.subspan(begin, lastBegin - begin));
    const auto core = all.subspan(lastBegin, end - lastBegin);
    if (held)
        append(heldFor(core, framesIn(std::min(row.held, longest - row.release)), last.isVowel() ? 0.6 : 0.4));
    else
        append(core);
    // Marks where the following vowel starts, for the levelling below.
    const std::size_t released = frames.size();
    append(all.subspan(end, framesIn(row.release)));
    // Has to wait until all frames are gathered, because the fall is spread over the whole sound.
    intone(frames, row.voicing, held);

    // What follows a held or whispered sound must not outshine it.
    if (held || row.voicing == Whispered) {
        // The measure is the middle of a held sound, or a frame just before the vowel of a
        // whispered one.
        const double strength = strengthOf(frames[held ? released / 2 : released - 2]);
        for (std::size_t i = held ? 0 : released; i < frames.size(); ++i)
            frames[i].gain = std::min(frames[i].gain, static_cast<float>(1.5 * strength / strengthOf(frames[i])));
    }

    Samples samples = vocode(frames);
    // Makes the length exactly that of the frames.
    samples.resize(samplesIn(voiceFrameLength) * frames.size());
    if (row.voicing == Whispered)
        highPass(samples, 600); // Or the voice's hum turns into a rumble.
    // The slow start is for a single held phone. "x" begins with a stop, which 35 ms would blunt.
    fadeIn(samples, held && row.first == row.last ? 35ms : 8ms);
    fadeOut(samples, held ? 80ms : 50ms);
    return samples;
}

} // namespace zunto::content
