#pragma once

#include "tests/playtest/kit/child.h"

namespace zunto {

/// Drags the hook onto the fish that bears the word and lets go; false if no such fish can be reached.
bool fishFor(Child& child, std::string_view word);

} // namespace zunto
