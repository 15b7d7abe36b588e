#pragma once

#include <string>
#include <string_view>

namespace zunto::content {

/// 32 hexadecimal digits that stand for the bytes.
std::string digest(std::string_view bytes);

} // namespace zunto::content
