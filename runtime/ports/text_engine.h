#pragma once

#include "runtime/base/result.h"
#include "runtime/movie/shape.h"
#include "runtime/movie/text_box.h"

#include <string_view>

namespace zunto {

/// A stretch of text in one format.
struct TextRun {
    std::string text;
    TextFormat format;
};

struct TextBlock {
    std::vector<TextRun> runs; ///< "\n" breaks a line.
    double wrapWidth = 0; ///< 0 for no wrapping.
    Align align = Align::Start; ///< Of shorter lines within the longest.
    double lineSpacing = 1.25; ///< A line is this many times its largest size high, with its letters in the middle.
};

/// Shaped text, in a box from (0, 0) to `size` that is as wide as the longest line.
struct TextLayout {
    std::vector<Figure> figures; ///< The letters' outlines, filled in their colours.
    Size size;
    int lines = 0;
    std::vector<Rect> characters; ///< The box of each Unicode character.
    std::string missing; ///< The characters that no registered font has.
};

/// Turns text into outlines, with registered fonts only: the one that is named, or else any that has the character.
class TextEngine {
public:
    virtual ~TextEngine() = default;

    /// Registering a name again changes nothing.
    virtual Result<> addFont(const std::string& name, std::string_view bytes) = 0;
    virtual TextLayout layOut(const TextBlock& block) = 0;
};

} // namespace zunto
