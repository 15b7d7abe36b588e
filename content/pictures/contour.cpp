#include "content/pictures/treatments.h"

#include "platform/graphics/plain_renderer.h"

#include <array>
#include <cmath>
#include <map>
#include <span>

// Uniting hundreds of clipped and stroked curves exactly is fragile, so the drawing is painted and its edge traced.
namespace zunto::content {
namespace {

constexpr int gridSide = 320;
constexpr double tolerance = 0.12; // In pixels, as is the next.
constexpr double smallestLoop = 8;

/// How opaque a painted drawing is at each pixel, known by its index.
struct Coverage {
    static constexpr double half = 127.5;
    Image image;

    double at(int pixel) const { return image.pixels[std::size_t(pixel)] >> 24; }
    bool inside(int pixel) const { return at(pixel) > half; }
    static Point centre(int pixel) { return {pixel % gridSide + 0.5, pixel / gridSide + 0.5}; }
};

/// Where the edge passes between two neighbouring pixels: the one inside, then the one outside.
using Crossing = std::pair<int, int>;

/// For each crossing, the next one along the edge.
std::map<Crossing, Crossing> edgeSteps(const Coverage& coverage)
{
    std::map<Crossing, Crossing> steps;
    for (int pixel = 0; pixel < gridSide * (gridSide - 1) - 1; ++pixel) {
        const std::array square{pixel, pixel + 1, pixel + gridSide + 1, pixel + gridSide};
        const auto corner = [&](std::size_t i) { return square[i % 4]; };
        for (std::size_t in = 0; in < 4; ++in) {
            if (!coverage.inside(corner(in)) || coverage.inside(corner(in + 1)))
                continue;
            std::size_t out = in + 1;
            while (!coverage.inside(corner(out + 1)))
                ++out;
            steps[{corner(in), corner(in + 1)}] = {corner(out + 1), corner(out)};
        }
    }
    return steps;
}

double distanceToLine(Point point, Point from, Point to)
{
    const Point along = to - from;
    const Point offset = point - from;
    return from == to ? distance(point, from) : std::abs(along.x * offset.y - along.y * offset.x) / distance(from, to);
}

/// Continues a path that stands on the first of the points to the last, leaving out those that make no difference.
void addSimplified(Path& path, std::span<const Point> points)
{
    std::size_t farthest = 0;
    double most = tolerance;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        if (const double away = distanceToLine(points[i], points.front(), points.back()); away > most) {
            most = away;
            farthest = i;
        }
    }
    if (farthest == 0) {
        path.lineTo(points.back());
        return;
    }
    addSimplified(path, points.first(farthest + 1));
    addSimplified(path, points.subspan(farthest));
}

} // namespace

Path contour(const Drawing& drawing)
{
    if (drawing.bounds().empty())
        return {};
    const Matrix toGrid = fitting(drawing.bounds(), Rect{0, 0, gridSide, gridSide}.grown(-2));
    Coverage coverage{{gridSide, gridSide, std::vector<std::uint32_t>(gridSide * gridSide)}};
    drawShape(coverage.image, Shape{drawing.clipped(rectangle(drawing.bounds())).figures()}, toGrid);

    Path path;
    for (auto steps = edgeSteps(coverage); !steps.empty();) {
        std::vector<Point> loop;
        for (auto step = steps.extract(steps.begin()); step; step = steps.extract(step.mapped())) {
            const auto [in, out] = step.key();
            const double share = (coverage.at(in) - Coverage::half) / (coverage.at(in) - coverage.at(out));
            loop.push_back(mix(Coverage::centre(in), Coverage::centre(out), share));
        }
        if (double(loop.size()) < smallestLoop)
            continue;
        addSimplified(path.moveTo(loop.front()), loop);
        path.close();
    }
    return path.transformed(*toGrid.inverse());
}

} // namespace zunto::content
