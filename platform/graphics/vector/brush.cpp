/*
 * Colours the spans of a coverage with a flat colour or a gradient. `brush` picks the way: a flat
 * colour is premultiplied once, while a gradient is first worked out as a table of colours. For
 * each span, `rampFrom` then describes how the place in that table changes from pixel to pixel,
 * and the row kernels evaluate it. The ramp points into the table, so the `Gradient` has to
 * outlive its use.
 */
#include "platform/graphics/vector/brush.h"

#include "platform/graphics/pixel.h"
#include "platform/graphics/row_kernels.h"

#include <cmath>

namespace zunto {
namespace {

constexpr int stretch = 512;
/// Below this many pixels a plain loop beats calling a kernel.
constexpr int shortSpan = 4;

void layColour(Pixel* row, int count, Pixel colour, int cover)
{
    // The colour is premultiplied, so scaling all four channels alike applies the cover.
    const Pixel source = cover == 255 ? colour : scaled(colour, cover);
    if (count >= shortSpan)
        return RowKernels::fastest().flood(row, count, source);
    for (int i = 0; i < count; ++i)
        row[i] = over(source, row[i]);
}

/// A gradient as it lies on the screen.
class Gradient {
public:
    Gradient(const Paint& paint, const Matrix& toScreen, const Matrix& toUnit)
        : toUnit(toUnit), radial(paint.kind == Paint::Kind::Radial)
    {
        constexpr double farthestFocus = 0.99;
        if (radial)
            focus = paint.focus * (farthestFocus / std::max(distance(paint.focus, {}), farthestFocus));
        const double length = std::abs(toScreen.a) + std::abs(toScreen.b) + std::abs(toScreen.c) + std::abs(toScreen.d);
        // The table grows with the gradient's size on the screen. A scale of 200 both ways sums to
        // 400, so it has 401 entries.
        last = static_cast<int>(std::clamp(length, 32.0, double(std::size(colours) - 1)));
        auto next = paint.stops.begin();
        for (int i = 0; i <= last; ++i) {
            const float offset = float(i) / float(last);
            while (next != paint.stops.end() && next->offset <= offset)
                ++next;
            // Before the first stop and after the last, both ends are the same stop and `t` is 0.
            // Otherwise `from` is at or before the offset and `to` beyond it, so the division
            // cannot be by zero, even with two stops in one place.
            const Paint::Stop& from = next == paint.stops.begin() ? *next : next[-1];
            const Paint::Stop& to = next == paint.stops.end() ? from : *next;
            const float t = &from == &to ? 0 : (offset - from.offset) / (to.offset - from.offset);
            // Mixes straight colours and premultiplies afterwards. Halfway between two stops, `t`
            // gives a weight of 128 out of 256.
            colours[i] = premultiplied(between(straight(from.colour), straight(to.colour), Pixel(t * 256 + 0.5F)));
            opaque = opaque && colours[i] >= 0xFF000000;
        }
    }

    void lay(Pixel* row, const Span& span) const
    {
        const int count = span.right - span.left;
        // A linear gradient that does not change along the row needs one colour for the whole
        // span.
        if (count == 1 || (!radial && toUnit.a == 0))
            return layColour(row, count, rampFrom(span.left, span.y).at(0), span.cover);
        const RowKernels& kernels = RowKernels::fastest();
        // Opaque colours at full cover hide what lies below, so they are shaded straight into the
        // row. Others go through the buffer, 512 at a time: 1200 pixels take 512, 512 and 176.
        const bool replaces = opaque && span.cover == 255;
        Pixel shaded[stretch];
        for (int done = 0; done < count; done += stretch) {
            const int now = std::min(stretch, count - done);
            kernels.shade(replaces ? row + done : shaded, now, rampFrom(span.left + done, span.y));
            if (!replaces)
                kernels.blend(row + done, shaded, now, span.cover);
        }
    }

private:
    Ramp rampFrom(int x, int y) const
    {
        // Samples at the pixel's centre, in units of table entries, so the result is an index.
        const Point at = (toUnit.map(Point{x + 0.5, y + 0.5}) - focus) * last;
        const Point step = Point{toUnit.a, toUnit.b} * last;
        if (!radial)
            return {colours, last, float(at.x), float(step.x)};
        // A point d from the focus f lies on the circle (d.f + sqrt((d.f)^2 + k d.d)) / k, where k = 1 - f.f.
        const auto dot = [](Point a, Point b) { return a.x * b.x + a.y * b.y; };
        // With `at + i * step` for d, the part under the root becomes a quadratic in i. Its three
        // coefficients are what the kernel gets.
        const double inverse = 1 / (1 - dot(focus, focus));
        const double start = dot(at, focus) * inverse;
        const double slope = dot(step, focus) * inverse;
        return {colours,
                last,
                float(start),
                float(slope),
                {float(start * start + dot(at, at) * inverse), float(2 * (start * slope + dot(at, step) * inverse)),
                 float(slope * slope + dot(step, step) * inverse)}};
    }

    Matrix toUnit;
    bool radial;
    Point focus;
    int last;
    bool opaque = true;
    Pixel colours[1024];
};

} // namespace

void brush(const Surface& target, const Coverage& coverage, const Paint& paint, const Matrix& matrix)
{
    const bool solid = paint.kind == Paint::Kind::Solid;
    if (coverage.empty() || (!solid && paint.stops.empty()))
        return;
    const Matrix toScreen = matrix * paint.matrix;
    // A matrix without an inverse squeezes the gradient to a line or a point, and the last stop's
    // colour is laid flat instead.
    if (const auto toUnit = solid ? std::nullopt : toScreen.inverse()) {
        const Gradient gradient{paint, toScreen, *toUnit};
        for (const Span& span : coverage)
            gradient.lay(target.at(span.left, span.y), span);
        return;
    }
    const Pixel colour = premultiplied(straight(solid ? paint.colour : paint.stops.back().colour));
    for (const Span& span : coverage)
        layColour(target.at(span.left, span.y), span.right - span.left, colour, span.cover);
}

} // namespace zunto
