#pragma once

#include <string_view>
#include <vector>

namespace zunto::content {

/// What one player of the band does in every bar.
struct Figure {
    std::string_view instrument;
    /// A character for each step: "1", "3", "5" and "8" are notes of the chord and "c" is all of it; "X" is a firm
    /// stroke of a drum and "x" a light one; "-" holds on, and "." rests.
    std::string_view pattern;
    int key = 0; ///< The lowest key that it plays, or which drum.
    double decibels = 0; ///< Against the melody.
};

/// A metre, and a way to accompany any chords in it.
struct Groove {
    std::string_view name;
    int stepsPerBar = 8;
    int stepsPerBeat = 2;
    double swing = 0; ///< How late, in steps, the off-beats come.
    std::vector<Figure> figures;
};

/// Throws `ContentError` for an unknown name.
const Groove& grooveNamed(std::string_view name);

} // namespace zunto::content
