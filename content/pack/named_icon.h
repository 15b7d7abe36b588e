#pragma once

#include "content/movie/art.h"

namespace zunto::content {

/// An item's icon, on its way into the icons movie.
struct NamedIcon {
    std::string name;
    Art icon;
};

} // namespace zunto::content
