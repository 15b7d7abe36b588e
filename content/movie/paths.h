#pragma once

#include "runtime/movie/shape.h"

#include <string_view>

/// Outlines to fill, stroke or clip with. Angles are in degrees, clockwise from the right.
namespace zunto::content {

Path circle(Point centre, double radius);
Path ellipse(Point centre, double radiusX, double radiusY, double tilt = 0);
Path rectangle(const Rect& box, double cornerRadius = 0);
/// Each corner is rounded off from `rounding` units before it to as many after it.
Path polygon(const std::vector<Point>& corners, double rounding = 0);
/// A regular polygon with one corner straight up.
Path regularPolygon(Point centre, double radius, int corners, double rounding = 0);
/// A star with one tip straight up.
Path star(Point centre, double outerRadius, double innerRadius, int tips = 5, double rounding = 0);
/// A smooth closed outline through the points.
Path blob(const std::vector<Point>& points);

/// An open run of straight lines.
Path line(const std::vector<Point>& points);
/// A smooth open line through the points.
Path curve(const std::vector<Point>& points);
/// An open part of a circle.
Path arc(Point centre, double radius, double fromAngle, double toAngle);

/// Reads SVG path data, with all of its commands. Throws `ContentError` if it is malformed.
Path svgPath(std::string_view data);

/// Both outlines as one path.
Path joined(Path first, const Path& second);
/// The outline with a hole in it.
Path holed(Path outer, const Path& hole);

Point polar(Point centre, double radius, double angle);
/// The map that scales a box evenly until it just fits into another, and centres it there.
Matrix fitting(const Rect& from, const Rect& into);

} // namespace zunto::content
