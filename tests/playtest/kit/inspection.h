#pragma once

#include "platform/headless/headless_device.h"

#include <set>

/// Looks for faults that raise no error.
namespace zunto {

/// What can outlive a driver or a screen: scopes, children of the display root and sounds that never end.
std::set<std::string> lastingThings(const HeadlessDevice& device);

/// The edges of the screen ("top", "left" and so on) along which the empty stage shows through.
std::vector<std::string> bareEdges(const Stage& stage);

/// In words for a report.
std::string describe(const Problem& problem);

} // namespace zunto
