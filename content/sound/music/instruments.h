#pragma once

#include <string_view>

namespace zunto::content {

struct Instrument {
    std::string_view name;
    int program = 0; ///< General MIDI, from 0.
    int octaves = 0; ///< How far from the written notes it plays a melody best.
    bool drums = false; ///< Each key is another drum.
};

/// Throws `ContentError` for an unknown name.
const Instrument& instrumentNamed(std::string_view name);

} // namespace zunto::content
