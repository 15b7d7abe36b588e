/*
 * Cuts a square picture into a grid chosen by count and turns each piece into three drawings that
 * share one box. Drawings and place are shifted by the same corner, in opposite directions, so a
 * drawing put at its place lands where it was cut.
 */
#include "content/puzzles/jigsaw.h"

#include "content/kit/palette.h"
#include "content/pictures/cutter.h"
#include "content/pictures/treatments.h"

namespace zunto::content {

std::vector<Cutting> cutUp(const Drawing& picture, double side, int count, Colour gap)
{
    const Rect area = Rect::centred({}, side, side);
    std::vector<Piece> pieces;
    if (count == 4) {
        pieces = cut(picture, area, 2, 2);
    } else if (count == 5) {
        // The top half gives three pieces and the bottom half two, in that order.
        pieces = cut(picture, {area.x, area.y, area.width, area.height / 2}, 3, 1);
        for (Piece& piece : cut(picture, {area.x, area.y + area.height / 2, area.width, area.height / 2}, 2, 1))
            pieces.push_back(std::move(piece));
    } else {
        // Whatever count remains, such as 2 or 3, becomes that many columns in one row.
        pieces = cut(picture, area, count, 1);
    }
    std::vector<Cutting> cuttings;
    for (const Piece& piece : pieces) {
        const Rect box = contour(piece.art).bounds().grown(6);
        const Point corner = box.origin();
        Drawing handy = bordered(piece.art, 3).frame(box);
        Drawing hole = silhouette(piece.art, gap);
        hole.add(outline(piece.art, palette::white, 4)).frame(box);
        Drawing bare = Drawing{piece.art}.frame(box);
        // With a corner at (-80, -70), the drawings move by (80, 70) and the place gains (-80,
        // -70).
        cuttings.push_back({handy.moved(Point{} - corner), hole.moved(Point{} - corner), bare.moved(Point{} - corner),
                            piece.place + corner});
    }
    return cuttings;
}

} // namespace zunto::content
