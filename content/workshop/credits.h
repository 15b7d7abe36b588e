#pragma once

#include <string>

namespace zunto::content {

/// The notices of everything that the content is made from, and in full the licences that ask to go with a copy.
std::string credits();

} // namespace zunto::content
