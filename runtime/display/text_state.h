#pragma once

#include "runtime/ports/text_engine.h"

namespace zunto {

struct Node;

/// What a text field holds, and how it came out when it was last laid out.
struct TextState {
    /// Characters in a format other than the field's own. Spans do not overlap.
    struct Span {
        int begin = 0;
        int end = 0;
        TextFormat format;
    };

    TextEngine& engine;
    TextBox box;
    std::vector<Span> spans;

    Size size;
    int lines = 0;
    std::vector<Rect> characters;
    bool lacksCharacters = false;

    const TextFormat& formatAt(int character) const;
    void format(Span span);
    /// Lays the text out, and makes its letters the node's shape.
    void layOut(Node& node);
};

} // namespace zunto
