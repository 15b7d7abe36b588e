#pragma once

#include "runtime/base/result.h"

#include <functional>

namespace zunto {

class Audio;
class Clock;
class StageWindow;
class stories_MainDoc;
struct Options;

/// Runs the application in a window until it is closed. A failure is why it could not start, in one line.
Result<> runOnDesktop(const Options& options);

/// The same for a tool that keeps the time itself: the application lasts for as long as the tool's loop does.
using DesktopLoop = std::function<void(StageWindow&, stories_MainDoc&)>;
Result<> runOnDesktop(const Options& options, Clock& clock, Audio& audio, const DesktopLoop& loop);

/// As in "Zunto English 1.0.0".
std::string nameAndVersion();

} // namespace zunto
