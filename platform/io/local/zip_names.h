#pragma once

#include <string>
#include <vector>

namespace zunto {

/// The names in a zip file's directory, in its order and byte for byte, as far as the directory can be read.
std::vector<std::string> storedZipNames(const std::string& file);

} // namespace zunto
