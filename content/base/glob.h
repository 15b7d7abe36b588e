#pragma once

#include <fnmatch.h>
#include <string>

namespace zunto::content {

/// Whether a name fits a pattern in which *, ? and [a-z] work as in a shell.
inline bool matches(const std::string& pattern, const std::string& name)
{
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

} // namespace zunto::content
