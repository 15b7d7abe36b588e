#include "content/pictures/cutter.h"

#include <algorithm>
#include <array>

namespace zunto::content {
namespace {

/// Continues a path from `from` to `to`. A bulge above 0 puts a knob of that size on the left of the way, one below 0
/// on the right. The knob is symmetric, so the neighbour that walks the edge the other way fits it exactly.
void addEdge(Path& path, Point from, Point to, double bulge)
{
    static constexpr auto knob = std::to_array<Point>({{-0.04, 0},
                                                       {-0.08, 0.04},
                                                       {-0.11, 0.09}, // neck
                                                       {-0.17, 0.19},
                                                       {-0.09, 0.26},
                                                       {0, 0.26}, // head
                                                       {0.09, 0.26},
                                                       {0.17, 0.19},
                                                       {0.11, 0.09},
                                                       {0.08, 0.04},
                                                       {0.04, 0},
                                                       {0.16, 0}});
    if (bulge != 0) {
        const Point along = (to - from) / distance(from, to);
        const Point left{along.y, -along.x};
        const auto at = [&](Point p) {
            return mix(from, to, 0.5) + along * (p.x * std::abs(bulge)) + left * (p.y * bulge);
        };
        path.lineTo(at({-0.16, 0}));
        for (std::size_t i = 0; i < knob.size(); i += 3)
            path.cubicTo(at(knob[i]), at(knob[i + 1]), at(knob[i + 2]));
    }
    path.lineTo(to);
}

} // namespace

std::vector<Piece> cut(const Drawing& drawing, const Rect& area, int columns, int rows, Cut style)
{
    const Size cell{area.width / columns, area.height / rows};
    const double knob = style == Cut::Jigsaw ? std::min(cell.width, cell.height) : 0;
    std::vector<Piece> pieces;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Rect box{area.x + column * cell.width, area.y + row * cell.height, cell.width, cell.height};
            const std::array<Point, 4> corners{
                {box.origin(), {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
            // Like the squares of a chess board, pieces have their knobs above and below or at the sides.
            const double upright = (row + column) % 2 == 0 ? knob : -knob;
            const std::array bulges{row > 0 ? upright : 0, column < columns - 1 ? -upright : 0,
                                    row < rows - 1 ? upright : 0, column > 0 ? -upright : 0};
            Path edge;
            edge.moveTo(corners[0]);
            for (std::size_t side = 0; side < 4; ++side)
                addEdge(edge, corners[side], corners[(side + 1) % 4], bulges[side]);
            edge.close();

            const Rect reach = edge.bounds();
            std::vector<Figure> figures;
            for (const Figure& figure : drawing.figures())
                if (figure.bounds().touches(reach))
                    figures.emplace_back(figure).clips.push_back(edge);
            const Matrix centring = Matrix::translation(box.centre() * -1);
            pieces.push_back(
                {Drawing{std::move(figures)}.transformed(centring), edge.transformed(centring), box.centre()});
        }
    }
    return pieces;
}

} // namespace zunto::content
