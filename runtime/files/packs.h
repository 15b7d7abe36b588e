#pragma once

#include "runtime/files/location.h"

namespace zunto {

/// The folder of storage that holds all that packs bring.
inline constexpr std::string_view packsRoot = "com.marrowvale.download";

inline Location inPacks(std::string_view path)
{
    return inStorage(packsRoot) / path;
}

} // namespace zunto
