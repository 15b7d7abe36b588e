#pragma once

#include <string>
#include <string_view>

namespace zunto {

class Stage;

/// Hands a link from a feed or a page to the system's browser if it is an https address, and otherwise drops it.
void openOutsideLink(const Stage& stage, const std::string& link);

/// The address of a target that a page has written without its scheme, with the keys that tell where the visit is from.
std::string trackedLink(std::string_view target);

} // namespace zunto
