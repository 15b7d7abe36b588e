#pragma once

#include "tests/playtest/kit/listing.h"
#include "tests/playtest/kit/visit.h"

namespace zunto {

/// Lets a toddler loose on the item, at its start and again on its way, after which its robot must still win. Then
/// leaves it by each way out at a random frame, which must leave nothing behind. Returns the problems.
std::vector<std::string> meddleWith(const Listing& listing, VisitOptions options);

} // namespace zunto
