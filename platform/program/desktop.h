#pragma once

#include "runtime/base/result.h"

namespace zunto {

struct Options;

/// Runs the application in a window until it is closed. A failure is why it could not start, in one line.
Result<> runOnDesktop(const Options& options);

/// As in "Zunto English 1.0.0".
std::string nameAndVersion();

} // namespace zunto
