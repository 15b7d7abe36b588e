#pragma once

#include "content/movie/art.h"

namespace zunto::content {

struct Exhibit {
    std::string caption; ///< Its group, a blank and its name.
    Art art;
};

/// One of everything in the kit, for its contact sheet.
std::vector<Exhibit> kitGallery();

} // namespace zunto::content
