#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/geometry.h"

#include <string>

namespace zunto {

struct TextFormat {
    std::string font; ///< The name under which the font was registered.
    double size = 24; ///< The height of the font's em square.
    Colour colour;
    bool bold = false;
    bool underline = false;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

enum class Align : std::uint8_t { Start, Centre, End };

/// What gives way when a text and its frame differ in size.
enum class TextFit : std::uint8_t {
    Fixed, ///< Neither: a long text runs over the frame.
    Frame, ///< The frame takes the text's height and, unless it wraps, its width, keeping the aligned edge in place.
    Shrink ///< A text that is too big is drawn smaller.
};

/// A text field as authored.
struct TextBox {
    Rect frame;
    std::string text; ///< UTF-8.
    TextFormat format;
    Align across = Align::Start;
    Align down = Align::Start;
    TextFit fit = TextFit::Fixed;
    bool wrap = false;
    double lineSpacing = 1.25; ///< The height of a line, in multiples of its largest size.
    Colour outline; ///< A rim drawn behind the letters, if it has a width.
    double outlineWidth = 0;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

} // namespace zunto
