#pragma once

#include <string>

namespace zunto::content {

/// The notices of the voice, the instruments and the recordings, as plain text for the credits file.
std::string soundCredits();

} // namespace zunto::content
