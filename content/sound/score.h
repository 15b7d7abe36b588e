#pragma once

#include "runtime/base/duration.h"

#include <string>
#include <vector>

namespace zunto::content {

/// A few bars of a score; in a song, one line.
///
/// The melody is blank-separated notes. "C" is middle C and "c" the octave above; each "'" after the letter raises it
/// an octave and each "," lowers it; "#" or "b" after the letter sharpens or flattens it. A number gives its length in
/// steps (eighth notes; 1 if left out), and "/" makes it half a step. "z" is a rest, "C+E+G2" a chord, and "~D" goes on
/// with the syllable before. "|" ends a bar, and every bar must be full.
struct Passage {
    std::string melody; ///< "C2 C2 G2 G2 | A2 A2 G4"
    /// One for each bar, or several that share it: "C | Am G7". At "z" the band rests; "C!" is struck once, as an
    /// ending.
    std::string chords;
    std::string lyric; ///< Sung, a syllable to a note. A "/b/" takes a note and is spoken on it.
    std::string lead; ///< The instrument that plays the melody, if it is not the score's.
};

struct Score {
    double tempo = 110; ///< Beats a minute.
    std::string groove = "bounce"; ///< The metre and the accompaniment, from groove_library.cpp.
    std::string lead = "flute"; ///< An instrument from instruments.cpp.
    int transpose = 0; ///< Semitones.
    std::vector<Passage> passages;
};

/// The times of `Sound::song(score)`, known without recording it.
struct SongTimes {
    std::vector<Duration> starts; ///< Of each passage.
    Duration lastBarEnd{};
    Duration length{}; ///< With the last notes ringing out; a multiple of 500 ms.
};

SongTimes songTimes(const Score& score);

} // namespace zunto::content
