/*
 * Draws an egg, its two halves and its growing crack from one outline and one zigzag. The halves
 * and the cracks take the same points, so they fit each other, and a change to the zigzag moves
 * them together.
 */
#include "content/kit/egg.h"

#include "content/kit/shading.h"

#include <algorithm>
#include <cmath>

namespace zunto::content::kit {

using namespace palette;

const Path& eggOutline()
{
    static const Path outline =
        svgPath("M0 -61C30 -61 47 -12 47 17C47 45 26 61 0 61C-26 61 -47 45 -47 17C-47 -12 -30 -61 "
                "0 -61Z");
    return outline;
}

std::vector<Point> crackLine()
{
    std::vector<Point> points;
    // The ends at x = -50 and 50 lie outside the shell, whose half width is 47, so the break runs
    // right through it.
    for (int k = 0; k <= 8; ++k)
        points.push_back({-50 + k * 12.5, (k % 2 == 0) ? 2.0 : -10.0});
    return points;
}

Drawing eggShell(const EggDesign& design)
{
    Drawing marks;
    switch (design.pattern) {
    case 0:
        for (const Point at :
             {Point{-20, -30}, {14, -38}, {24, -4}, {-26, 10}, {4, 20}, {-8, -12}, {30, 30}, {-14, 40}})
            marks.fill(circle(at, 7), design.marks);
        break;
    case 1:
        for (double y : {-34.0, -6.0, 22.0, 48.0})
            marks.fill(rectangle({-60, y, 120, 9}), design.marks);
        break;
    case 2:
        for (double y : {-22.0, 26.0}) {
            std::vector<Point> zig;
            for (int k = 0; k <= 10; ++k)
                zig.push_back({-55 + k * 11.0, y + ((k % 2 == 0) ? -7.0 : 7.0)});
            marks.stroke(line(zig), design.marks, 6);
        }
        break;
    case 3:
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 6; ++col)
                marks.fill(circle({-45 + col * 18.0 + (row % 2) * 9.0, -50 + row * 20.0}, 3.6), design.marks);
        break;
    default:
        for (int k = 0; k < 26; ++k)
            marks.fill(circle({std::sin(k * 2.4) * 38, std::cos(k * 1.7) * 52}, 2 + (k % 3)),
                       design.marks.withAlpha(0.7));
    }
    // The patterns may run over the edge, as the stripes do, because they are clipped here. The
    // outline comes after them to cover the cut, and the light lies on top.
    Drawing shell = shaded(eggOutline(), design.shell);
    shell.add(marks.clipped(eggOutline()));
    shell.stroke(eggOutline(), darker(design.shell, 0.35), 3);
    return shell.fill(ellipse({-18, -28}, 9, 16, -25), white.withAlpha(0.55));
}

Drawing shellPart(const EggDesign& design, bool top)
{
    std::vector<Point> window = crackLine();
    // The zigzag ends at the right, so the right corner must come first or the polygon would cross
    // itself. At 60 and 80 the corners clear the whole egg.
    window.push_back({60, top ? -80.0 : 80.0});
    window.push_back({-60, top ? -80.0 : 80.0});
    Drawing part = eggShell(design).clipped(polygon(window));
    return part.stroke(line(crackLine()), darker(design.shell, 0.4), 2.5);
}

Drawing cracks(int stage, Colour shell)
{
    Drawing drawn;
    const std::vector<Point> zig = crackLine();
    // Stage 0 has no points, stage 1 has points 2 to 4 and stage 2 has points 2 to 7. From stage 3
    // on the limit holds it at the last point.
    const std::size_t shown = 2 + 3 * std::size_t(stage);
    drawn.stroke(line({zig.begin() + 2, zig.begin() + std::ptrdiff_t(std::min(shown, zig.size()))}), darker(shell, 0.5),
                 2.5);
    return drawn;
}

} // namespace zunto::content::kit
