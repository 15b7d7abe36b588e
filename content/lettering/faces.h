#pragma once

#include "runtime/movie/movie.h"

namespace zunto::content {

enum class Face {
    Reading, ///< Andika: whatever a child is to read, with the a and g that a child writes.
    Interface, ///< Baloo: titles, buttons and numbers.
    Korean,
    Chinese
};

/// The name by which a text field asks for the face.
std::string fontName(Face face);
/// The whole font, under the names that the application knows it by.
Font fontOf(Face face);

} // namespace zunto::content
