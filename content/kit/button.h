#pragma once

#include "content/kit/palette.h"
#include "content/movie/drawing.h"

namespace zunto::content::kit {

enum class Glyph {
    Home,
    Back,
    Next,
    Skip,
    Play,
    Pause,
    Close,
    Tick,
    Gear,
    Download,
    Replay,
    Speaker,
    Music,
    Book,
    Star,
    Heart,
    Lock,
    Grid,
    Last = Grid
};

/// Within a square of 56 about the origin.
Drawing glyph(Glyph sign, Colour colour = palette::white);
/// A round button with a white rim, exactly 100 across, about the origin.
Drawing button(Glyph sign, Colour colour = palette::orange);
Drawing blankButton(Colour colour);
/// A long button for a caption, of exactly that size, about the origin.
Drawing pillButton(Size size, Colour colour = palette::green);

} // namespace zunto::content::kit
