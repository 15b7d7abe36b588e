#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/geometry.h"

#include <string_view>
#include <vector>

/// The small languages of SVG's attribute values. Each reader throws ContentError for text that it cannot read.
namespace zunto::content::svg {

/// Numbers apart by blanks or commas. A percentage counts in hundredths.
std::vector<double> numbers(std::string_view text);
/// The one number of the text, or `fallback` for no text.
double number(std::string_view text, double fallback = 0);
/// "#rgb", "#rrggbb", "rgba(r, g, b, opacity)" or one of a few names.
Colour colour(std::string_view text);
/// A list such as "translate(4 2) rotate(30)".
Matrix transform(std::string_view text);
/// The id in "#id" or "url(#id)".
std::string_view reference(std::string_view text);
/// The value of one property in a list such as "fill: red; opacity: .5", or nothing.
std::string_view declaration(std::string_view style, std::string_view property);

} // namespace zunto::content::svg
