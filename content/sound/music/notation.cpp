/*
 * Reads melodies and chords from their text notation. Both are split into bars at "|" and into
 * tokens at blanks; each token is then consumed from the front by the `take` functions, and
 * anything left over is an error. The melody is read first, because the chords must last exactly
 * as long.
 */
#include "content/sound/music/notation.h"

#include "content/movie/content_error.h"
#include "content/sound/voice/phrase.h"

#include <array>
#include <charconv>

namespace zunto::content {

namespace {

constexpr int middleC = 60;

// Moves the caller's view past the character if it comes next, and otherwise leaves it alone.
bool take(std::string_view& text, char wanted)
{
    const bool found = text.starts_with(wanted);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

/// A letter with its sharp or flat, in semitones above middle C.
int takePitch(std::string_view& text, std::string_view whole)
{
    constexpr std::array scale{0, 2, 4, 5, 7, 9, 11};
    const auto place = text.empty() ? std::string_view::npos : std::string_view{"CDEFGABcdefgab"}.find(text.front());
    if (place == std::string_view::npos)
        throw ContentError{"\"{}\" is neither a note nor a chord", whole};
    text.remove_prefix(1);
    // Small letters lie an octave above capitals: "a" is at place 12, which gives 9 + 12 = 21.
    const int natural = scale[place % scale.size()] + 12 * static_cast<int>(place / scale.size());
    // A "b" right after a letter is always a flat: "Bb" is 10.
    return natural + (take(text, '#') ? 1 : take(text, 'b') ? -1 : 0);
}

int takeKey(std::string_view& text, std::string_view whole)
{
    int key = middleC + takePitch(text, whole);
    while (take(text, '\''))
        key += 12;
    while (take(text, ','))
        key -= 12;
    return key;
}

void addNote(Melody& melody, const std::string_view token)
{
    std::string_view rest = token;
    const bool slurred = take(rest, '~');
    std::vector<int> keys;
    if (!take(rest, 'z')) {
        do
            keys.push_back(takeKey(rest, token));
        while (take(rest, '+'));
    }
    // A note without a number keeps the 1, as `from_chars` leaves it untouched when it finds no
    // digits.
    int count = 1;
    rest = {std::from_chars(rest.data(), rest.data() + rest.size(), count).ptr, rest.data() + rest.size()};
    // A slash halves: "C3/" lasts 1.5 steps and "C/" half a step.
    const double steps = take(rest, '/') ? count / 2.0 : count;
    if (!rest.empty() || steps <= 0)
        throw ContentError{"\"{}\" is not a note", token};
    // Keys joined by "+" share one start and length. A rest has no keys and just moves the time
    // on.
    for (const int key : keys)
        melody.notes.push_back({melody.steps, steps, key, slurred});
    melody.steps += steps;
}

Chord readChord(const std::string_view token)
{
    std::string_view rest = token;
    // The marks must come in this order, as in "Am7!". `readChords` fills in the position and
    // length.
    Chord chord{.root = takePitch(rest, token)};
    chord.third = take(rest, 'm') ? 3 : 4;
    chord.seventh = take(rest, '7');
    chord.struckOnce = take(rest, '!');
    if (!rest.empty())
        throw ContentError{"\"{}\" is not a chord", token};
    return chord;
}

std::vector<std::string_view> barsOf(std::string_view text)
{
    std::vector<std::string_view> bars;
    while (!text.empty()) {
        bars.push_back(text.substr(0, text.find('|')));
        // The last bar may lack its "|", so the cut is limited to what is left. A final "|" opens
        // no further bar.
        text.remove_prefix(std::min(text.size(), bars.back().size() + 1));
    }
    return bars;
}

} // namespace

Melody readMelody(std::string_view text, int stepsPerBar)
{
    Melody melody;
    for (const std::string_view bar : barsOf(text)) {
        const double start = melody.steps;
        for (const std::string_view token : splitAtBlanks(bar))
            addNote(melody, token);
        // Steps are whole or half numbers, which a double holds exactly, so the comparison is
        // sound.
        if (stepsPerBar != 0 && melody.steps - start != stepsPerBar)
            throw ContentError{"the bar \"{}\" has {} steps instead of {}", bar, melody.steps - start, stepsPerBar};
    }
    return melody;
}

std::vector<Chord> readChords(std::string_view text, int stepsPerBar, const Melody& melody)
{
    std::vector<Chord> chords;
    double barStart = 0;
    for (const std::string_view bar : barsOf(text)) {
        const auto tokens = splitAtBlanks(bar);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (tokens[i] == "z")
                continue;
            Chord& chord = chords.emplace_back(readChord(tokens[i]));
            // The tokens share the bar evenly: "C G" in a bar of 8 gives each 4 steps, at 0 and 4.
            // A "z" takes its share but adds no chord.
            chord.steps = stepsPerBar / static_cast<double>(tokens.size());
            chord.step = barStart + chord.steps * static_cast<double>(i);
        }
        barStart += stepsPerBar;
    }
    // No text at all means no accompaniment, and is allowed for a melody of any length.
    if (!text.empty() && barStart != melody.steps)
        throw ContentError{"the chords \"{}\" last {} steps and their melody {}", text, barStart, melody.steps};
    return chords;
}

} // namespace zunto::content
