#pragma once

#include <map>
#include <string>

namespace zunto::content {

/// Bytes by path.
using FileSet = std::map<std::string, std::string>;

/// A zip archive. Its bytes depend on nothing but the files' paths and bytes.
std::string zipped(const FileSet& files);

} // namespace zunto::content
