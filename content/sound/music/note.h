#pragma once

#include "runtime/base/duration.h"

namespace zunto::content {

struct Note {
    Duration start{};
    Duration length{};
    int key = 60; ///< As in MIDI: 60 is middle C.
    int force = 88; ///< From 1 to 127.
    bool slurred = false; ///< Sung on the syllable of the note before.
};

} // namespace zunto::content
