#pragma once

#include "runtime/base/colour.h"
#include "runtime/base/geometry.h"

#include <functional>
#include <memory>
#include <vector>

namespace zunto {

/// Outlines made of straight lines and cubic curves.
struct Path {
    /// Move and Line use one point, Cubic three and Close none. A path begins with Move.
    enum class Verb : std::uint8_t { Move, Line, Cubic, Close };
    /// A point at the precision in which it is stored.
    struct Vertex {
        float x = 0;
        float y = 0;

        operator Point() const { return {x, y}; }
        friend bool operator==(Vertex, Vertex) = default;
    };

    std::vector<Verb> verbs;
    std::vector<Vertex> points;
    bool evenOdd = false; ///< The rule that says what is inside; otherwise non-zero winding.

    static Path rectangle(const Rect& box);

    Path& moveTo(Point to);
    Path& lineTo(Point to);
    Path& cubicTo(Point first, Point second, Point to);
    Path& close();

    bool empty() const { return verbs.empty(); }
    Path transformed(const Matrix& matrix) const;
    /// The tight box of the curves themselves.
    Rect bounds() const;
    /// Each sub-path as a run of points. A closed one ends on its first point.
    std::vector<std::vector<Point>> flattened(int stepsPerCurve = 12) const;
    bool contains(Point point) const;
    /// Whether the outline passes within `reach` of the point.
    bool passesNear(Point point, double reach) const;

    friend bool operator==(const Path&, const Path&) = default;
};

/// What an area or a line is painted with.
struct Paint {
    enum class Kind : std::uint8_t { None, Solid, Linear, Radial };
    struct Stop {
        float offset = 0; ///< Rising, in [0, 1]. The first and last colours carry on beyond the ends.
        Colour colour;

        friend bool operator==(Stop, Stop) = default;
    };

    Kind kind = Kind::None;
    Colour colour; ///< Of a solid paint.
    std::vector<Stop> stops;
    /// Puts the unit gradient into the shape: a linear one runs from (0, 0) to (1, 0), a radial one from `focus`
    /// to the circle of radius 1 about (0, 0).
    Matrix matrix;
    Point focus;

    static Paint solid(Colour colour) { return {.kind = Kind::Solid, .colour = colour}; }
    explicit operator bool() const { return kind != Kind::None; }
    friend bool operator==(const Paint&, const Paint&) = default;
};

struct Stroke {
    enum class Cap : std::uint8_t { Round, Butt, Square };
    enum class Join : std::uint8_t { Round, Mitre, Bevel };

    Paint paint;
    float width = 1;
    Cap cap = Cap::Round;
    Join join = Join::Round;
    float mitreLimit = 4;

    friend bool operator==(const Stroke&, const Stroke&) = default;
};

/// One path, filled and then stroked. It shows only inside all of its `clips`.
struct Figure {
    Path path;
    Paint fill;
    Stroke stroke;
    std::vector<Path> clips;
    /// It spells out a text. Nothing draws it differently; it lets a check find what a child must read.
    bool text = false;

    Rect bounds() const;
    friend bool operator==(const Figure&, const Figure&) = default;
};

/// A shared hold on a list of figures that never changes.
class Figures {
public:
    explicit Figures(std::vector<Figure> figures);

    const std::vector<Figure>& list() const { return held->list; }
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }
    /// Of each figure, and of all.
    const std::vector<Rect>& boxes() const { return held->boxes; }
    const Rect& bounds() const { return held->bounds; }

private:
    struct Held {
        std::vector<Figure> list;
        std::vector<Rect> boxes;
        Rect bounds;
    };

    std::shared_ptr<const Held> held;
};

/// A still picture: figures painted in order. It never changes.
class Shape {
public:
    explicit Shape(std::vector<Figure> figures);
    /// One that does not hold its figures, but fetches them whenever they are wanted.
    Shape(const Rect& bounds, std::function<Figures()> fetch) : fetch(std::move(fetch)), box(bounds) {}

    Figures figures() const { return fetch(); }
    const Rect& bounds() const { return box; }
    /// Whether a fill or a stroke lies at the point, however transparent its paint.
    bool covers(Point point) const;

private:
    std::function<Figures()> fetch;
    Rect box;
};

using ShapePtr = std::shared_ptr<const Shape>;

} // namespace zunto
