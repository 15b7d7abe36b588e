/*
 * Builds pictures as lists of figures, where the order of the list is the order of painting. A
 * fill is laid out over its path's bounds when the figure is added, so later transforms carry the
 * gradient along instead of laying it out anew. Moves, turns and scalings all pass through
 * `mapped`, and changes of colour through `withColours`; both work on copies.
 */
#include "content/movie/drawing.h"

#include <cmath>

namespace zunto::content {
namespace {

Figure mapped(Figure figure, const Matrix& matrix)
{
    figure.path = figure.path.transformed(matrix);
    for (Path& clip : figure.clips)
        clip = clip.transformed(matrix);
    // Only gradients have stops, and only they need their matrix moved along with the path.
    for (Paint* paint : {&figure.fill, &figure.stroke.paint})
        if (!paint->stops.empty())
            paint->matrix = matrix * paint->matrix;
    // A stroke has one width, so uneven scaling uses the root of the change in area: scaling by 4
    // and 1 doubles the width. `abs` allows for mirroring.
    if (figure.stroke.paint)
        figure.stroke.width *= static_cast<float>(std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c)));
    return figure;
}

Drawing withColours(std::vector<Figure> figures, const auto& change)
{
    for (Figure& figure : figures) {
        for (Paint* paint : {&figure.fill, &figure.stroke.paint}) {
            if (paint->kind == Paint::Kind::Solid)
                paint->colour = change(paint->colour);
            for (Paint::Stop& stop : paint->stops)
                stop.colour = change(stop.colour);
        }
    }
    return Drawing{std::move(figures)};
}

Stroke strokeOver(const Path& path, const Fill& ink, double width)
{
    // A stroke reaches half its width past the path, so a gradient for a width of 4 is laid over a
    // box 2 larger on each side.
    return {.paint = ink.over(path.bounds().grown(width / 2)), .width = static_cast<float>(width)};
}

} // namespace

Drawing& Drawing::fill(Path path, const Fill& fill)
{
    Paint paint = fill.over(path.bounds());
    return add(Figure{.path = std::move(path), .fill = std::move(paint)});
}

Drawing& Drawing::stroke(Path path, const Fill& ink, double width)
{
    Stroke pen = strokeOver(path, ink, width);
    return add(Figure{.path = std::move(path), .stroke = std::move(pen)});
}

Drawing& Drawing::fill(Path path, const Fill& fill, const Fill& rim, double rimWidth)
{
    // Both paints need the path's bounds, so the path is moved into the figure only afterwards.
    Figure figure{.fill = fill.over(path.bounds()), .stroke = strokeOver(path, rim, rimWidth)};
    figure.path = std::move(path);
    return add(std::move(figure));
}

Drawing& Drawing::add(Figure figure)
{
    if (!figure.path.empty())
        parts.push_back(std::move(figure));
    return *this;
}

// The count is read once and each figure is copied before the list grows, so adding a drawing to
// itself doubles it and then ends.
Drawing& Drawing::add(const Drawing& other, const Matrix& into)
{
    // By index, since a drawing may be added to itself.
    for (std::size_t i = 0, count = other.parts.size(); i < count; ++i)
        add(mapped(other.parts[i], into));
    return *this;
}

Drawing& Drawing::frame(const Rect& box)
{
    return fill(rectangle(box), transparent);
}

Drawing Drawing::transformed(const Matrix& matrix) const
{
    Drawing result;
    result.add(*this, matrix);
    return result;
}

Drawing Drawing::rotated(double degrees, Point about) const
{
    // Matrices apply from right to left: the pivot goes to the origin, the turn follows, then the
    // way back.
    return transformed(Matrix::translation(about) * Matrix::rotation(degrees) * Matrix::translation(about * -1));
}

Drawing Drawing::clipped(const Path& window) const
{
    Drawing result;
    const Rect box = window.bounds();
    // Figures whose bounds miss the window's are dropped. The rest keep the clips they had and
    // gain this one.
    for (const Figure& figure : parts)
        if (figure.bounds().touches(box))
            result.parts.emplace_back(figure).clips.push_back(window);
    return result;
}

Drawing Drawing::faded(double opacity) const
{
    // Scales the alpha a colour already has: 102 of 255 is 0.4, and an opacity of 0.5 makes it
    // 0.2.
    return withColours(parts, [&](Colour old) { return old.withAlpha(old.alpha / 255.0 * opacity); });
}

Drawing Drawing::tinted(Colour colour, double strength) const
{
    // The old alpha is put back after mixing, so transparent parts stay transparent.
    return withColours(parts, [&](Colour old) { return mix(old, colour, strength).withAlpha(old.alpha / 255.0); });
}

Rect Drawing::bounds() const
{
    Rect box;
    for (const Figure& figure : parts)
        box = box.united(figure.bounds());
    return box;
}

} // namespace zunto::content
