#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zunto::content {

/// Runs a program, without a shell and with nothing to read, and gives what it printed on both of its streams.
/// Throws `ContentError` if it fails, or if it is missing; then the message names the package that has it.
std::string runTool(const std::vector<std::string>& command, std::string_view package);

} // namespace zunto::content
