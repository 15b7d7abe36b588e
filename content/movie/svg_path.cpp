/*
 * Turns SVG path text into a Path in one pass over a shrinking view. read() takes a command letter
 * or repeats the last one, and obey() reads the numbers for one use of it, moves the current point
 * and extends the path. The handle and the previous command carry over, so that S and T can derive
 * their first control point. Quadratic and elliptical curves are rewritten as cubics.
 */
#include "content/movie/content_error.h"
#include "content/movie/paths.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace zunto::content {
namespace {

class PathReader {
public:
    explicit PathReader(std::string_view data) : whole(data), rest(data) {}

    Path read()
    {
        char command = 0;
        // Numbers without a letter repeat the last command, except that those after a move are
        // lines. Z takes no numbers, so repeating it would consume nothing and never end.
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(rest.front())))
                command = take();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                refuse();
            obey(command);
        }
        return path;
    }

private:
    [[noreturn]] void refuse() const
    {
        throw ContentError{"bad path data at character {} of \"{}\"", whole.size() - rest.size() + 1, whole};
    }

    bool skipSeparators()
    {
        // If only separators are left the search gives npos, which min() cuts down to the length.
        rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" ,\t\r\n")));
        return !rest.empty();
    }

    char take()
    {
        const char first = rest.front();
        rest.remove_prefix(1);
        return first;
    }

    double number()
    {
        if (skipSeparators() && rest.front() == '+')
            take();
        double value = 0;
        // Stops at the first character that cannot belong to the number, so "1.5.5" reads as 1.5
        // and then 0.5. It also accepts "inf" and "nan", hence the check for finite values.
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc{} || !std::isfinite(value))
            refuse();
        rest.remove_prefix(end - rest.data());
        return value;
    }

    /// A flag is one digit, and needs nothing to part it from what follows.
    bool flag()
    {
        if (!skipSeparators() || (rest.front() != '0' && rest.front() != '1'))
            refuse();
        return take() == '1';
    }

    // The braces matter: they guarantee that x is read before y, which function arguments would
    // not.
    Point point() { return origin + Point{number(), number()}; }
    // With the point at (10, 0) and the handle at (8, 3) this gives (12, -3). After a command of
    // another kind the handle is stale, so the point itself serves.
    Point mirroredHandle(std::string_view after) const { return after.contains(previous) ? at * 2 - handle : at; }

    void obey(char command)
    {
        const char kind = static_cast<char>(std::toupper(command));
        // A capital letter counts from zero, a small one from the point where the command begins.
        origin = kind == command ? Point{} : at;
        if (kind != 'M' && path.empty())
            refuse();
        // Drawing on after Z without a move opens a new sub-path where the closed one started.
        if (kind != 'M' && previous == 'Z')
            path.moveTo(at);
        switch (kind) {
        case 'M': path.moveTo(start = at = point()); break;
        case 'L': path.lineTo(at = point()); break;
        case 'H': path.lineTo(at = {origin.x + number(), at.y}); break;
        case 'V': path.lineTo(at = {at.x, origin.y + number()}); break;
        case 'C': cubic(point()); break;
        case 'S': cubic(mirroredHandle("CS")); break;
        case 'Q': quadratic(point()); break;
        case 'T': quadratic(mirroredHandle("QT")); break;
        case 'A': ellipticArc(); break;
        case 'Z':
            path.close();
            at = start;
            break;
        default: refuse();
        }
        previous = kind;
    }

    void cubic(Point first)
    {
        handle = point();
        at = point();
        path.cubicTo(first, handle, at);
    }

    void quadratic(Point control)
    {
        const Point from = at;
        // Keeps the quadratic's own control point, not those of the cubic, because a following T
        // mirrors it.
        handle = control;
        at = point();
        // From (0, 0) by (3, 3) to (6, 0), the cubic's control points are (2, 2) and (4, 2).
        path.cubicTo(mix(from, control, 2.0 / 3), mix(at, control, 2.0 / 3), at);
    }

    void ellipticArc()
    {
        const Point radii{std::abs(number()), std::abs(number())};
        const Matrix fromUnit = Matrix::rotation(number()) * Matrix::scaling(radii.x, radii.y);
        const bool large = flag();
        const bool clockwise = flag();
        const Point from = at;
        at = point();
        const auto toUnit = fromUnit.inverse();
        // A zero radius leaves no inverse, and equal ends would make the division by the chord's
        // length below one by zero.
        if (!toUnit || from == at) {
            path.lineTo(at);
            return;
        }

        // In the space where the ellipse is a unit circle; the circle grows if it is too small to span the chord.
        const Point a = toUnit->map(from);
        const Point b = toUnit->map(at);
        const double half = distance(a, b) / 2;
        const double radius = std::max(1.0, half);
        const Point normal = Point{a.y - b.y, b.x - a.x} / (2 * half);
        const double rise = std::sqrt(radius * radius - half * half);
        // Two circles pass through both ends, and the flags choose between their centres. For a
        // small clockwise arc from (0, 0) to (1, 0) with radius 1 the centre is (0.5, 0.87), and
        // the angles run from -120 to -60.
        const Point centre = mix(a, b, 0.5) + normal * (large == clockwise ? -rise : rise);
        const auto angleOf = [&](Point p) {
            return std::atan2(p.y - centre.y, p.x - centre.x) * 180 / std::numbers::pi;
        };
        double sweep = angleOf(b) - angleOf(a);
        // The plain difference may run the wrong way round: -60 for a clockwise arc becomes 300.
        if (clockwise != (sweep > 0))
            sweep += clockwise ? 360 : -360;

        const Path part = arc(centre, radius, angleOf(a), angleOf(a) + sweep).transformed(fromUnit);
        // Point 0 is where the path already stands; the rest are taken in threes, one cubic each.
        for (std::size_t i = 1; i < part.points.size(); i += 3)
            path.cubicTo(part.points[i], part.points[i + 1], part.points[i + 2]);
    }

    std::string_view whole;
    std::string_view rest;
    Path path;
    Point at;
    Point start; ///< Of the present sub-path.
    Point origin; ///< From which the present command counts.
    Point handle; ///< The last control point.
    char previous = 0;
};

} // namespace

Path svgPath(std::string_view data)
{
    return PathReader{data}.read();
}

} // namespace zunto::content
