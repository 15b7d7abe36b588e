#pragma once

#include <string_view>
#include <vector>

/// Reads the texts of a `Passage`. Times are in steps from its start. Failures throw `ContentError`.
namespace zunto::content {

struct WrittenNote {
    double step = 0;
    double steps = 0;
    int key = 0;
    bool slurred = false;
};

struct Melody {
    std::vector<WrittenNote> notes;
    double steps = 0;
};

struct Chord {
    double step = 0;
    double steps = 0;
    int root = 0; ///< Semitones above C.
    int third = 4; ///< Semitones above the root.
    bool seventh = false;
    bool struckOnce = false;
};

/// With 0 steps to a bar the time is free, and bars are not checked.
Melody readMelody(std::string_view text, int stepsPerBar);

/// Checks that the chords last as long as the melody.
std::vector<Chord> readChords(std::string_view text, int stepsPerBar, const Melody& melody);

} // namespace zunto::content
