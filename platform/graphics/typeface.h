#pragma once

#include "runtime/base/result.h"
#include "runtime/movie/shape.h"

#include <string_view>

struct hb_font_t;

namespace zunto {

/// One font file. Lengths are in ems, and y runs down. Any number of threads may use it at once.
class Typeface {
public:
    struct Glyph {
        unsigned id = 0;
        std::size_t character = 0; ///< The first of the characters that it stands for.
        Point offset; ///< From the pen, which is on the baseline.
        double advance = 0;
    };

    static Result<std::shared_ptr<const Typeface>> load(std::string_view bytes);
    explicit Typeface(std::shared_ptr<hb_font_t> font);

    bool has(char32_t character) const;
    bool isBold() const;
    double capitalHeight() const;
    /// Kerns and composes, from left to right. It forms no ligatures: a child must see each letter by itself.
    std::vector<Glyph> shape(std::u32string_view text) const;
    /// Adds a glyph's outline to a path, with the pen at `origin` and an em of `size`.
    void trace(unsigned glyph, Point origin, double size, Path& path) const;

private:
    std::shared_ptr<hb_font_t> font;
    double unitsPerEm;
};

} // namespace zunto
