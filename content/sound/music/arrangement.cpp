/*
 * Turns a score into timed notes for each player and singer. `Arranger` does all its work in its
 * constructor: it makes a stem for each figure of the groove, then adds the passages in turn,
 * reading their melody and chords. Positions are counted in steps from the start of the passage,
 * and `timeOf` turns them into time with the help of `passageStart`, which moves on after each
 * passage.
 */
#include "content/sound/music/arrangement.h"

#include "content/movie/content_error.h"
#include "content/sound/music/groove_library.h"
#include "content/sound/music/notation.h"

#include <algorithm>
#include <cmath>

namespace zunto::content {

namespace {

/// An instrument that doubles the singer keeps this far below its usual place in the band.
constexpr double doublingDecibels = -4;

class Arranger {
public:
    explicit Arranger(const Score& score) : score(score), groove(grooveNamed(score.groove))
    {
        // Stem i belongs to figure i, and lead stems come after these. `add` relies on that order,
        // so silent stems are removed only once every passage is in.
        for (const Figure& figure : groove.figures)
            result.stems.push_back({instrumentNamed(figure.instrument), figure.decibels});
        for (const Passage& passage : score.passages)
            add(passage);
        // `passageStart` now lies behind the last passage, so this is the length of the whole.
        result.length = timeOf(0);
        std::erase_if(result.stems, [](const Stem& stem) { return stem.notes.empty(); });
    }

    Arrangement result;

private:
    /// Of a step of the passage in hand.
    Duration timeOf(double step) const
    {
        step += passageStart;
        // Even steps stay put, odd ones come late by the full swing, and those between by a share:
        // with a swing of 0.3, step 3 moves to 3.3 and step 2.5 to 2.65.
        const double swung = step + groove.swing * (1 - std::abs(std::fmod(step, 2) - 1));
        return fromSeconds(swung * 60 / score.tempo / groove.stepsPerBeat);
    }

    Note noteAt(double step, double steps, int key, int force) const
    {
        // The length is the distance between two swung times, so a note ends where the next step
        // really begins.
        return {timeOf(step), timeOf(step + steps) - timeOf(step), key, force};
    }

    int stressAt(double step) const
    {
        // A groove without bars has no first beat to stress, and a remainder by 0 would be
        // meaningless.
        if (groove.stepsPerBar != 0 && std::fmod(step, groove.stepsPerBar) == 0)
            return 8;
        return std::fmod(step, groove.stepsPerBeat) == 0 ? 0 : -8;
    }

    void add(const Passage& passage)
    {
        result.passageStarts.push_back(timeOf(0));
        const Melody melody = readMelody(passage.melody, groove.stepsPerBar);
        const bool sung = !passage.lyric.empty();
        if (sung)
            result.lines.push_back({passage.lyric});
        // The reference stays valid because no stem is added again before the next passage.
        Stem& lead = leadStem(passage.lead.empty() ? score.lead : passage.lead, sung ? doublingDecibels : 0);
        for (const WrittenNote& written : melody.notes) {
            Note note = noteAt(written.step, written.steps, written.key + score.transpose, 88 + stressAt(written.step));
            note.slurred = written.slurred;
            if (sung)
                result.lines.back().melody.push_back(note);
            // From here on the note is the instrument's alone. The singer already has it at the
            // written octave and full length, while the instrument shifts it and leaves a gap
            // before the next note.
            note.key += 12 * lead.instrument.octaves;
            note.length = note.length * 9 / 10;
            lead.notes.push_back(note);
        }
        for (const Chord& chord : readChords(passage.chords, groove.stepsPerBar, melody)) {
            for (std::size_t i = 0; i < groove.figures.size(); ++i)
                accompany(chord, groove.figures[i], result.stems[i]);
        }
        passageStart += melody.steps;
    }

    Stem& leadStem(std::string_view name, double decibels)
    {
        // Searches behind the figures, so that a lead never lands in an accompanying stem of the
        // same instrument. The level must match too: an instrument that both doubles a singer and
        // plays alone gets two stems.
        const auto found =
            std::find_if(result.stems.begin() + std::ssize(groove.figures), result.stems.end(),
                         [&](const Stem& s) { return s.instrument.name == name && s.decibels == decibels; });
        return found != result.stems.end() ? *found : result.stems.emplace_back(Stem{instrumentNamed(name), decibels});
    }

    void accompany(const Chord& chord, const Figure& figure, Stem& stem) const
    {
        if (chord.struckOnce) {
            const char stroke = stem.instrument.drums ? 'X' : figure.pattern.contains('c') ? 'c' : '1';
            for (const int key : keysOf(stroke, chord, figure))
                stem.notes.push_back(noteAt(chord.step, chord.steps * 0.7, key, 80));
            return;
        }
        const auto strokeAt = [&](int step) {
            // The pattern needs a character for each step of the bar. The one groove with 0 steps
            // to a bar has no figures, so it never gets here.
            return figure.pattern[static_cast<std::size_t>(step % groove.stepsPerBar)];
        };
        // Chords may start between steps: three in a bar of 8 start at 0, 2.67 and 5.33, and are
        // played from steps 0, 2 and 5.
        const auto first = static_cast<int>(chord.step);
        const auto end = static_cast<int>(chord.step + chord.steps);
        for (int step = first; step < end; ++step) {
            // A chord that changes in mid-bar is announced by its root, and ends what is being held.
            char stroke = strokeAt(step);
            if (step == first && stroke != '.' && !stem.instrument.drums)
                stroke = figure.pattern.contains('c') ? 'c' : '1';
            int steps = 1;
            // In "1--." the root is held for three steps. The loop still visits the dashes, but
            // `keysOf` gives them no keys.
            while (step + steps < end && strokeAt(step + steps) == '-')
                ++steps;
            const int force = stroke == 'x' ? 58 : 78 + stressAt(step);
            for (const int key : keysOf(stroke, chord, figure))
                stem.notes.push_back(noteAt(step, steps * 0.95, key, force));
        }
    }

    std::vector<int> keysOf(char stroke, const Chord& chord, const Figure& figure) const
    {
        // Each note of a chord lies in the octave above the figure's key, so that chords change by small steps.
        const auto near = [&](int interval) {
            // The remainder is made positive by hand, since C++ keeps the sign: for root 7 above
            // key 38, -31 becomes 5 and the key 43.
            return figure.key + ((chord.root + score.transpose + interval - figure.key) % 12 + 12) % 12;
        };
        const bool inTheBass = figure.key < 48;
        switch (stroke) {
        case '1': return {near(0)};
        case '3': return {near(0) + chord.third};
        // In the bass the fifth may fall below the root: for root 7 above key 38 they are 38 and
        // 43. Higher figures keep it above.
        case '5': return {inTheBass ? near(7) : near(0) + 7};
        case '8': return {near(0) + 12};
        // A seventh takes the place of the root, so the chord stays at three notes.
        case 'c': return {near(chord.seventh ? 10 : 0), near(chord.third), near(7)};
        case 'x':
        case 'X': return {figure.key};
        default: return {};
        }
    }

    // Borrowed, not copied: the score must outlive the arranger.
    const Score& score;
    const Groove& groove;
    double passageStart = 0;
};

} // namespace

Arrangement arrange(const Score& score)
{
    // The tempo is a divisor in `timeOf`, so zero must be stopped here.
    if (score.passages.empty() || score.tempo <= 0)
        throw ContentError{"a score needs a tempo and at least one passage"};
    return Arranger{score}.result;
}

} // namespace zunto::content
