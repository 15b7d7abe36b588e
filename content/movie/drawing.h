#pragma once

#include "content/movie/fill.h"
#include "content/movie/paths.h"

namespace zunto::content {

/// A still picture, painted from the bottom up. Verbs (`fill`, `add`) change it; participles (`moved`, `fitted`)
/// give a changed copy.
class Drawing {
public:
    Drawing() = default;
    explicit Drawing(std::vector<Figure> figures) : parts(std::move(figures)) {}

    Drawing& fill(Path path, const Fill& fill);
    /// With round ends and corners.
    Drawing& stroke(Path path, const Fill& ink, double width);
    /// Fills the path and draws a rim along it.
    Drawing& fill(Path path, const Fill& fill, const Fill& rim, double rimWidth);
    Drawing& add(Figure figure);
    Drawing& add(const Drawing& other, const Matrix& into = {});
    /// Makes the bounds take in the box, with a transparent fill that also takes the pointer.
    Drawing& frame(const Rect& box);

    [[nodiscard]] Drawing transformed(const Matrix& matrix) const;
    [[nodiscard]] Drawing moved(double x, double y) const { return moved({x, y}); }
    [[nodiscard]] Drawing moved(Point by) const { return transformed(Matrix::translation(by)); }
    /// About the origin.
    [[nodiscard]] Drawing scaled(double factor) const { return scaled(factor, factor); }
    [[nodiscard]] Drawing scaled(double x, double y) const { return transformed(Matrix::scaling(x, y)); }
    [[nodiscard]] Drawing mirrored() const { return scaled(-1, 1); }
    [[nodiscard]] Drawing rotated(double degrees, Point about = {}) const;
    /// As large as fits into the box, and in its middle.
    [[nodiscard]] Drawing fitted(const Rect& box) const { return transformed(fitting(bounds(), box)); }
    /// Fitted into a square about the origin.
    [[nodiscard]] Drawing fitted(double side) const { return fitted(Rect::centred({}, side, side)); }
    [[nodiscard]] Drawing centred(Point on = {}) const { return moved(on - bounds().centre()); }
    [[nodiscard]] Drawing clipped(const Path& window) const;
    /// Fades each figure by itself, so overlaps show. A placement's `alpha` fades a picture as a whole.
    [[nodiscard]] Drawing faded(double opacity) const;
    [[nodiscard]] Drawing tinted(Colour colour, double strength = 1) const;

    Rect bounds() const;
    bool empty() const { return parts.empty(); }
    const std::vector<Figure>& figures() const { return parts; }

private:
    std::vector<Figure> parts;
};

} // namespace zunto::content
