#pragma once

#include "runtime/scope.h"

namespace zunto {

/// Loads a picture or a movie that the feed names, trusting neither the name nor the bytes. `loaded` runs on a later
/// turn, and not at all for a file that cannot be loaded.
void loadFeedArt(Scope& scope, std::string_view name, std::function<void(Clip)> loaded);

} // namespace zunto
