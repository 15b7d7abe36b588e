#pragma once

#include <cstdint>

namespace zunto {

/// How an object takes the pointer.
enum class Input : std::uint8_t {
    Normal, ///< The innermost clip or text field under the pointer is the target.
    ChildrenOnly, ///< It is never the target itself; its children may be.
    Whole, ///< It is the target wherever any part of it is hit.
    None ///< The pointer goes through it and all that is in it.
};

} // namespace zunto
