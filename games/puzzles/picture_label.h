#pragma once

#include "runtime/base/colour.h"

#include <string>
#include <string_view>

namespace zunto {

/// What the label of a dictionary's picture says, as in "tint_0x203050_visible_glow_PS_-cat". Every field is optional.
struct PictureLabel {
    std::string word; ///< The name of its voice.
    Colour silhouette;
    std::string hides; ///< The child of the scene that goes once the picture is in place.

    static PictureLabel read(std::string_view label);
};

} // namespace zunto
