#pragma once

#include "content/kit/palette.h"
#include "content/movie/art.h"

#include <string>

/// What lies on a painter's table. Everything is about its origin unless it says otherwise.
namespace zunto::content {

struct NamedColour {
    std::string_view name;
    Colour colour;
};

/// The paints on offer. The line drawings suggest no others.
inline constexpr std::array<NamedColour, 10> paints{{
    {"red", palette::red},
    {"orange", palette::orange},
    {"yellow", palette::yellow},
    {"green", palette::green},
    {"light blue", palette::sky},
    {"blue", palette::blue},
    {"purple", palette::purple},
    {"pink", palette::pink},
    {"brown", Colour::rgb(0xB97A4C)},
    {"gray", palette::grey},
}};

/// The name by which a game knows a swatch's colour: "xFF0000".
std::string swatchName(Colour colour);

/// An open pot, about 84 across.
Drawing paintPot(Colour colour);
/// The pot as a swatch: on its second frame it glows, with the brush standing in it. Magic paint glitters.
Art potSwatch(Colour colour, bool magic = false);
/// A jar of water for rinsing the brush, as large as a pot.
Drawing waterJar();

/// 150 long, with the tip on the origin, lying to the right.
Drawing brush(Colour paint);
/// 150 long, with the tip on the origin, lying to the right.
Drawing crayon(Colour colour);

/// A wide scene: a table top seen from above, with odds and ends beyond what the narrowest screen shows.
Drawing paintersTable();
/// A sheet taped to the table.
Drawing sheetOfPaper(const Rect& box);

} // namespace zunto::content
