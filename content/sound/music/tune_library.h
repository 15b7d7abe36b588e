#pragma once

#include "content/sound/score.h"

#include <string_view>

namespace zunto::content {

struct Tune {
    std::string_view name;
    Score score;
};

/// The background tunes, all our own.
const std::vector<Tune>& allTunes();

} // namespace zunto::content
