#pragma once

#include "content/sound/music/instruments.h"
#include "content/sound/music/note.h"
#include "content/sound/score.h"

namespace zunto::content {

/// The notes of one player.
struct Stem {
    Instrument instrument;
    double decibels = 0;
    std::vector<Note> notes;
};

struct SungLine {
    std::string lyric;
    std::vector<Note> melody;
};

/// A score written out note by note.
struct Arrangement {
    std::vector<Stem> stems;
    std::vector<SungLine> lines;
    std::vector<Duration> passageStarts;
    Duration length{};
};

/// Throws `ContentError` for a score that cannot be read.
Arrangement arrange(const Score& score);

} // namespace zunto::content
