/*
 * Sings a line by speaking it first and then laying the spoken phones out again on the notes of a
 * melody. The words go to the speech engine as one utterance, whose phones are grouped into
 * syllables; giveNotes hands each syllable its notes, and Line builds new frames from that, with
 * the pitch and strength of singing. Letter sounds such as "/b/" take a note like other syllables
 * but bypass Line and are mixed in one by one. Syllables point into the utterance and the melody,
 * so both must outlive them.
 */
#include "content/sound/voice/singing.h"

#include "content/movie/content_error.h"
#include "content/sound/signal/loudness.h"
#include "content/sound/voice/holding.h"
#include "content/sound/voice/letter_sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace zunto::content {

namespace {

constexpr double singingPace = 0.85;
/// Room for the consonants that come before a line's first beat.
constexpr Duration upbeat = 400ms;

/// A vowel with the consonants round it, or a letter's sound; and the notes that it is sung on.
struct Syllable {
    std::vector<const Phone*> onset;
    const Phone* vowel = nullptr;
    std::vector<const Phone*> coda;
    char letterSound = 0;
    std::span<const Note> notes;

    // The times can be read only once giveNotes has run, since before that there are no notes.
    Duration start() const { return notes.front().start; }
    Duration end() const { return notes.back().start + notes.back().length; }
};

/// The words without the letter sounds, whose places stay, and as one sentence.
Phrase sungWords(Phrase lyric)
{
    for (SpokenWord& word : lyric) {
        if (word.letterSound != 0)
            word = {};
        else if (word.pause != 0)
            word.pause = ',';
    }
    return lyric;
}

bool hasWords(const Phrase& phrase)
{
    return !std::ranges::all_of(phrase, &std::string::empty, &SpokenWord::spelling);
}

// Consonants before a vowel join it, and those after a word's last vowel become the coda.
// "paperclip", p ey1 p er0 k l ih1 p, falls into "p ey", "p er" and "k l ih p".
std::vector<Syllable> syllablesOf(const Phrase& lyric, const Utterance& utterance)
{
    std::vector<Syllable> syllables;
    for (std::size_t word = 0; word < lyric.size(); ++word) {
        if (lyric[word].letterSound != 0)
            syllables.push_back({.letterSound = lyric[word].letterSound});
        std::vector<const Phone*> consonants;
        for (const Phone& phone : utterance.phones) {
            if (phone.word == word && phone.isVowel())
                syllables.push_back({.onset = std::exchange(consonants, {}), .vowel = &phone});
            else if (phone.word == word)
                consonants.push_back(&phone);
        }
        if (!consonants.empty() && !syllables.empty())
            syllables.back().coda = consonants;
    }
    return syllables;
}

void giveNotes(std::vector<Syllable>& syllables, std::span<const Note> melody, const Phrase& lyric)
{
    const auto notes = static_cast<std::size_t>(std::ranges::count(melody, false, &Note::slurred));
    if (notes != syllables.size())
        throw ContentError{"the line \"{}\" has {} syllables for {} notes", keyOf(lyric), syllables.size(), notes};
    auto note = melody.begin();
    for (Syllable& syllable : syllables) {
        // Slurred notes stay with the syllable before them. Two syllables on three notes, the
        // second of them slurred, get two notes and one.
        const auto next = std::ranges::find(note + 1, melody.end(), false, &Note::slurred);
        syllable.notes = {note, next};
        note = next;
    }
}

/// Lays the syllables of one line out in frames.
class Line {
public:
    // The members are set up in the order of their declaration: frameAt needs the origin, and the
    // other lists need the number of frames. Syllables are placed in singing order, because each
    // passes its squeeze on to the next and a later one overwrites frames that it shares with an
    // earlier one.
    Line(const Utterance& utterance, const std::vector<Syllable>& syllables)
        : spoken(utterance.frames), origin(std::max(Duration{}, syllables.front().start() - upbeat)),
          frames(frameAt(syllables.back().end()) + 1), keys(frames.size()), inVowel(frames.size())
    {
        for (std::size_t i = 0; i < syllables.size(); ++i) {
            if (syllables[i].vowel != nullptr)
                place(syllables[i], i + 1 < syllables.size() ? &syllables[i + 1] : nullptr);
        }
        glide();
        evenOut();
    }

    void mixInto(Samples& track) const
    {
        Samples samples = vocode(frames);
        setLoudness(samples, loudnessFor(SoundKind::Voice));
        // The qualifier is needed because the member of the same name hides the free function.
        content::mixInto(track, samples, samplesIn(origin));
    }

private:
    std::size_t frameAt(Duration time) const { return framesIn(time - origin); }

    static std::size_t lengthOf(const std::vector<const Phone*>& consonants, double squeeze)
    {
        std::size_t length = 0;
        for (const Phone* phone : consonants)
            length += lengthOf(*phone, squeeze);
        return length;
    }

    // Speech may hold a consonant for 200 ms, but here it counts as 120 ms, and at a squeeze of
    // 0.5 as 60 ms. Planning and laying both use this length, so the room set aside is the room
    // taken.
    static std::size_t lengthOf(const Phone& consonant, double squeeze)
    {
        const auto natural = std::clamp(consonant.end - consonant.begin, framesIn(50ms), framesIn(120ms));
        return static_cast<std::size_t>(static_cast<double>(natural) * squeeze);
    }

    /// Consonants take their time from the note before the beat, but leave its vowel at least half of it.
    void place(const Syllable& syllable, const Syllable* next)
    {
        const std::size_t beat = frameAt(syllable.start());
        // The inner minimum keeps the unsigned subtraction from wrapping when the onset is longer
        // than the time before the beat.
        std::size_t at = beat - std::min(beat, lengthOf(syllable.onset, onsetSqueeze));
        for (const Phone* phone : syllable.onset)
            at = lay(*phone, at, std::min(beat, at + lengthOf(*phone, onsetSqueeze)), syllable);

        std::size_t end = frameAt(syllable.end());
        double squeeze = 1;
        if (next != nullptr) {
            const std::size_t room = frameAt(next->start()) - beat;
            // Where no consonant parts this vowel from the next syllable, 25 ms before the next
            // beat stay empty, so that the notes do not run together.
            const std::size_t gap = next->onset.empty() && syllable.coda.empty() ? framesIn(25ms) : 0;
            const std::size_t wanted = lengthOf(syllable.coda, 1) + lengthOf(next->onset, 1);
            // With a room of 100 frames and 79 wanted, the squeeze is 0.55 * 100 / 80 = 0.6875, so
            // the consonants take about 54 frames. The added 1 avoids a division by zero when
            // there are none.
            squeeze = std::min(1.0, 0.55 * static_cast<double>(room) / static_cast<double>(wanted + 1));
            end = std::min(end, beat + room - lengthOf(next->onset, squeeze) - gap);
        }
        // Kept for the next onset, which must shrink by the factor with which its room was
        // reckoned here. It may change only after this syllable's own onset is laid.
        onsetSqueeze = squeeze;
        // The vowel gets at least 8 frames, even if its coda would fill the whole note.
        at = lay(*syllable.vowel, beat, std::max(beat + 8, end - std::min(end, lengthOf(syllable.coda, squeeze))),
                 syllable);
        for (const Phone* phone : syllable.coda)
            at = lay(*phone, at, at + lengthOf(*phone, squeeze), syllable);
    }

    std::size_t lay(const Phone& phone, std::size_t begin, std::size_t end, const Syllable& syllable)
    {
        end = std::clamp(end, begin, frames.size());
        const bool glides = phone.name.ends_with('y') || phone.name == "aw" || phone.name == "ow";
        const auto held =
            heldFor(spoken.subspan(phone.begin, phone.end - phone.begin), end - begin, glides ? 0.35 : 0.5);
        for (std::size_t i = begin; i < end; ++i) {
            frames[i] = held[i - begin];
            inVowel[i] = phone.isVowel();
            const Note* note = &syllable.notes.front();
            // Finds the last of the syllable's notes that has begun by this frame. Onset frames
            // lie before the beat and take the first note's key.
            while (note != &syllable.notes.back() && frameAt(note[1].start) <= i)
                ++note;
            const double sung = toSeconds(origin + voiceFrameLength * static_cast<int>(i) - note->start);
            // The vibrato waits 0.25 s and is full after 0.55 s: at 0.4 s its depth is 0.5 * 0.22
            // = 0.11 of a key. Before the beat the time is negative, which the clamp turns into no
            // vibrato. It starts anew on each slurred note.
            const double vibrato = std::clamp((sung - 0.25) / 0.3, 0.0, 1.0) * 0.22;
            keys[i] = note->key + vibrato * std::sin(2 * std::numbers::pi * 5.4 * sung);
        }
        return end;
    }

    /// The mean of the values within reach of a frame that are not 0.
    static double around(const std::vector<double>& values, std::size_t frame, std::size_t reach)
    {
        double sum = 0;
        int count = 0;
        for (std::size_t i = frame - std::min(frame, reach); i <= frame + reach && i < values.size(); ++i) {
            sum += values[i];
            count += values[i] != 0 ? 1 : 0;
        }
        return count == 0 ? 0 : sum / count;
    }

    void glide()
    {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Averaging the keys over four frames to either side turns the step between two notes
            // into a short slide. Consonants without pitch stay without it, but a vowel frame
            // always gets one.
            if (inVowel[i] || frames[i].hertz > 0)
                frames[i].hertz = static_cast<float>(hertzOfKey(around(keys, i, 4)));
        }
    }

    /// Speech swallows its weak syllables; a singer gives every note its due.
    void evenOut()
    {
        std::vector<double> strengths(frames.size());
        std::vector<double> vowelStrengths(frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            strengths[i] = frames[i].gain > 0 ? strengthOf(frames[i]) : 0;
            vowelStrengths[i] = inVowel[i] ? strengths[i] : 0;
        }
        // Starting at frame 0 with a reach of the whole line, this is the mean strength of all
        // vowel frames.
        const double even = around(vowelStrengths, 0, frames.size());
        std::vector<double> gains(frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // If the mean is 1, a vowel of strength 0.2 asks for a gain of 5 and gets 4, and one
            // of strength 2 gets 0.5. Consonants aim at 0.7 of the mean.
            if (strengths[i] > 0)
                gains[i] = inVowel[i] ? std::min(4.0, even / strengths[i]) : std::min(1.4, 0.7 * even / strengths[i]);
        }
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // The mean smooths jumps between phones, and the cap of 1.3 keeps a strong frame from
            // being raised far by weak neighbours. The gains themselves stay untouched, as later
            // frames still read them.
            if (gains[i] > 0)
                frames[i].gain = static_cast<float>(std::min(around(gains, i, 2), 1.3 * gains[i]) * edge(gains, i));
        }
    }

    /// Rounds off the start and the end of each run of sound.
    static double edge(const std::vector<double>& gains, std::size_t frame)
    {
        constexpr std::size_t ramp = 4;
        for (std::size_t step = 1; step < ramp; ++step) {
            // The first frames of a run get 0.25, 0.5 and 0.75, and its last ones the same in
            // reverse. The ends of the line count as silence.
            if (frame < step || gains[frame - step] == 0 || frame + step >= gains.size() || gains[frame + step] == 0)
                return static_cast<double>(step) / ramp;
        }
        return 1;
    }

    std::span<const VoiceFrame> spoken;
    Duration origin;
    std::vector<VoiceFrame> frames;
    std::vector<double> keys;
    std::vector<bool> inVowel;
    double onsetSqueeze = 1;
};

} // namespace

// Has to change together with sing. A phrase missing here is still made when say needs it, but
// then one at a time.
std::vector<Phrase> phrasesToSing(const Phrase& lyric)
{
    std::vector<Phrase> phrases;
    if (const Phrase words = sungWords(lyric); hasWords(words))
        phrases.push_back(words);
    for (const SpokenWord& word : lyric) {
        if (word.letterSound != 0)
            phrases.push_back(carrierOf(word.letterSound));
    }
    return phrases;
}

void sing(const SpeechEngine& engine, const Phrase& lyric, std::span<const Note> melody, Samples& track)
{
    const Phrase words = sungWords(lyric);
    const Utterance utterance = hasWords(words) ? engine.say(words, singingPace) : Utterance{};
    // Takes the lyric itself, because the letter sounds are gone from the words; the places in
    // both are the same.
    std::vector<Syllable> syllables = syllablesOf(lyric, utterance);
    giveNotes(syllables, melody, lyric);
    if (hasWords(words))
        Line{utterance, syllables}.mixInto(track);

    for (const Syllable& syllable : syllables) {
        if (syllable.letterSound == 0)
            continue;
        Samples sound = letterSoundOf(engine, syllable.letterSound, (syllable.end() - syllable.start()) * 3 / 4);
        setLoudness(sound, loudnessFor(SoundKind::Voice) - 1);
        mixInto(track, sound, samplesIn(syllable.start() - 30ms));
    }
}

} // namespace zunto::content
