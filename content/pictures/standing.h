#pragma once

#include "content/pictures/pictures.h"

namespace zunto::content {

/// The drawing with the middle of its lower edge on the origin.
inline Drawing standing(const Drawing& drawing)
{
    return drawing.centred({0, -drawing.bounds().height / 2});
}

/// A word's picture, standing, with its longer side `size` long.
inline Drawing standing(std::string_view word, double size, Facing facing = Facing::Left)
{
    return standing(picture(word, size, facing));
}

} // namespace zunto::content
