/*
 * Turns lines into the outline of their stroke. A run is first measured into segments; then one
 * side is walked with joins at the corners, the segments are turned round in place, and the same
 * code walks the other side. Caps link the two sides of an open run into one outline, while those
 * of a ring become two separate runs.
 */
#include "platform/graphics/vector/stroker.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zunto {
namespace {

struct Segment {
    Point from;
    Point to;
    Point heading; ///< Of length 1.
    double length;

    Segment reversed() const { return {to, from, heading * -1, length}; }
};

/// Walks along one side of the lines and back along the other.
class Stroker {
public:
    // A chord over an angle t strays from its arc by about radius * t * t / 8, which gives the
    // step: a tolerance of 0.07 and a radius of 14 make 0.2 radians.
    Stroker(const Stroke& stroke, double tolerance, Polylines& outline)
        : stroke(stroke), radius(stroke.width / 2), tolerance(tolerance), outline(outline),
          arcStep(std::clamp(std::sqrt(8 * tolerance / radius), 0.02, 0.8)), arcCosine(std::cos(arcStep)),
          arcSine(std::sin(arcStep))
    {
    }

    void add(const Polylines::Run& run)
    {
        if (run.points.size() < 2 && !run.closed)
            return;
        const bool closed = measure(run);
        outline.startRun();
        for (const bool returning : {false, true}) {
            if (returning) {
                std::ranges::reverse(segments);
                std::ranges::transform(segments, segments.begin(), &Segment::reversed);
            }
            // The second ring runs the opposite way, so that its winding cancels the first one's
            // in the hole.
            if (returning && closed)
                outline.startRun();
            for (std::size_t i = 1; i < segments.size(); ++i)
                join(segments[i - 1], segments[i]);
            if (closed)
                join(segments.back(), segments.front());
            else
                cap(segments.back());
        }
    }

private:
    /// Fills `segments`, and tells whether they form a ring. A run without length is a dot made of two caps.
    bool measure(const Polylines::Run& run)
    {
        segments.clear();
        Point at = run.points.front();
        const auto reach = [&](Point to) {
            const Point along = to - at;
            // Shorter steps are skipped, which also avoids dividing by zero. As `at` stays behind,
            // many of them can still add up to a segment.
            if (const double length = std::sqrt(along.x * along.x + along.y * along.y); length > tolerance / 100) {
                segments.push_back({at, to, along / length, length});
                at = to;
            }
        };
        std::ranges::for_each(run.points, reach);
        if (run.closed)
            reach(run.points.front());
        if (segments.empty())
            segments.push_back({at, at, {1, 0}, 0});
        return run.closed && segments.size() > 1;
    }

    // With y running down, this is the left of the heading, so a turn to the right has its outside
    // here.
    Point side(const Segment& segment) const { return {segment.heading.y * radius, -segment.heading.x * radius}; }

    void join(const Segment& in, const Segment& out)
    {
        const Point corner = in.to;
        const double cosine = in.heading.x * out.heading.x + in.heading.y * out.heading.y;
        const double sine = in.heading.x * out.heading.y - in.heading.y * out.heading.x;
        const bool inner = sine < 0;
        const bool slight = cosine > arcCosine;
        // On the inside the two edges meet, unless a segment is too short for that.
        const bool meet = inner ? -sine * radius < (1 + cosine) * std::min(in.length, out.length) / 2
                                : slight || (stroke.join == Stroke::Join::Mitre &&
                                             (1 + cosine) * stroke.mitreLimit * stroke.mitreLimit >= 2);
        // `meet` is false for a full turn back, where 1 + cosine is 0, so this does not divide by
        // zero. At a right angle the mitre's tip lies 1.414 radii from the corner, which the limit
        // must allow.
        if (meet)
            return outline.add(corner + (side(in) + side(out)) / (1 + cosine));
        outline.add(corner + side(in));
        // `std::abs` turns a sine of -0 into 0; for a half turn `atan2` would otherwise give -pi,
        // and so no arc.
        if (inner)
            outline.add(corner);
        else if (stroke.join == Stroke::Join::Round)
            arc(corner, side(in), std::atan2(std::abs(sine), cosine));
        outline.add(corner + side(out));
    }

    void cap(const Segment& last)
    {
        const Point end = stroke.cap == Stroke::Cap::Square ? last.to + last.heading * radius : last.to;
        outline.add(end + side(last));
        if (stroke.cap == Stroke::Cap::Round)
            arc(end, side(last), std::numbers::pi);
        outline.add(end - side(last));
    }

    /// The points between the ends of a clockwise arc.
    void arc(Point centre, Point spoke, double angle)
    {
        for (int steps = static_cast<int>(std::min(angle, std::numbers::pi) / arcStep); steps > 0; --steps) {
            spoke = {spoke.x * arcCosine - spoke.y * arcSine, spoke.x * arcSine + spoke.y * arcCosine};
            outline.add(centre + spoke);
        }
    }

    const Stroke& stroke;
    double radius;
    double tolerance;
    Polylines& outline;
    // Initialisers run in the order of declaration, so `arcStep` must stay below `radius` and
    // `tolerance` and above its cosine and sine.
    double arcStep;
    double arcCosine;
    double arcSine;
    std::vector<Segment> segments;
};

} // namespace

double reachOf(const Stroke& stroke)
{
    if (!stroke.paint)
        return 0;
    const double corner = stroke.join == Stroke::Join::Mitre ? stroke.mitreLimit : 1;
    // With a width of 4, a mitre limit of 3 reaches 6, while a square cap's corner reaches 2.83.
    return stroke.width / 2 * std::max(corner, stroke.cap == Stroke::Cap::Square ? std::numbers::sqrt2 : 1);
}

void outlineStroke(const Polylines& lines, const Stroke& stroke, double tolerance, Polylines& outline)
{
    outline.clear();
    Stroker stroker{stroke, tolerance, outline};
    for (std::size_t i = 0; i < lines.size(); ++i)
        stroker.add(lines[i]);
}

} // namespace zunto
