#pragma once

#include "tests/playtest/kit/listing.h"
#include "tests/playtest/program/commands.h"

#include <functional>

namespace zunto {

struct ItemReport {
    std::string line;
    bool passed = false;
};

/// Runs the trial on each item that the options choose, side by side, and prints the lines in the items' order.
/// Tells whether all passed. Throws if the options choose no item.
bool reportEachItem(const PlaytestOptions& options, const std::function<ItemReport(const Listing&)>& trial);

} // namespace zunto
