#pragma once

#include "content/kit/face.h"

/// The geometric shapes that the games teach. Each lies about its origin, and its longer side is about 200.
namespace zunto::content::kit {

enum class Form {
    Circle,
    Square,
    Rectangle,
    Triangle,
    Diamond,
    Oval,
    Heart,
    Star,
    Pentagon,
    Hexagon,
    Octagon,
    Crescent,
    Semicircle,
    Last = Semicircle
};

/// Its name, in lower case.
std::string nameOf(Form form);
Path outlineOf(Form form);
/// As a glossy sweet.
Drawing shape(Form form, Colour colour);
/// The same with a living face where it fits best.
Art shapeWithFace(Form form, Colour colour, Mood mood = Mood::Happy, int beat = 0);

} // namespace zunto::content::kit
