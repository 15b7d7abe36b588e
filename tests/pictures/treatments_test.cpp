/*
 * Tests the outline of a drawing, the change of its main colour and its division into pieces,
 * judging the results by the points they contain and by their colours.
 */
#include "content/pictures/treatments.h"

#include "content/pictures/cutter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zunto::content {
namespace {

constexpr Colour red = Colour::rgb(0xE53935);
constexpr Colour blue = Colour::rgb(0x1E88E5);

TEST(Contour, UnitesFillsAndStrokesAndKeepsHoles)
{
    Drawing drawing;
    // The stroke covers radii 35 to 45, so 44.5 and 35.5 lie on it while 45.5 and 34.5 miss it.
    // The bar spans x from 30 to 90 and y from -5 to 5.
    drawing.stroke(circle({}, 40), red, 10).fill(rectangle({30, -5, 60, 10}), blue);
    // A fill this faint does not count: the centre stays outside, and the two closed lines are the
    // outer edge and the hole.
    drawing.fill(circle({}, 10), red.withAlpha(0.2));
    const Path edge = contour(drawing);

    EXPECT_EQ(edge.flattened().size(), 2U);
    for (const Point inside : {Point{0, 44.5}, {0, -35.5}, {40, 0}, {89.5, 4}})
        EXPECT_TRUE(edge.contains(inside)) << inside.x << ' ' << inside.y;
    for (const Point outside : {Point{0, 45.5}, {0, -34.5}, {0, 0}, {70, 5.5}})
        EXPECT_FALSE(edge.contains(outside)) << outside.x << ' ' << outside.y;
}

TEST(Recolouring, MovesTheMainColourAndItsShadesOnly)
{
    const Colour tyre = Colour::rgb(0x424242);
    const Colour lamp = Colour::rgb(0xFFEB3B);
    Drawing car;
    car.fill(rectangle({0, 0, 90, 90}), tyre).fill(rectangle({0, 0, 90, 30}), red);
    car.fill(rectangle({0, 25, 90, 5}), Colour::rgb(0x8E1010)).fill(circle({9, 9}, 5), lamp);
    const auto figures = recoloured(car, blue).figures();

    EXPECT_EQ(figures[0].fill.colour, tyre);
    EXPECT_EQ(figures[1].fill.colour, blue);
    EXPECT_GT(figures[2].fill.colour.blue, 3 * figures[2].fill.colour.red);
    EXPECT_LT(figures[2].fill.colour.blue, blue.blue);
    EXPECT_EQ(figures[3].fill.colour, lamp);
}

TEST(Cutter, EveryPointLiesInExactlyOnePiece)
{
    const Rect area{-20, 10, 300, 160};
    for (const Cut style : {Cut::Straight, Cut::Jigsaw}) {
        const auto pieces = cut(Drawing{}.fill(rectangle(area.grown(50)), red), area, 3, 2, style);
        ASSERT_EQ(pieces.size(), 6U);
        // Cells measure 100 by 80 and a piece is placed by its centre: the second cell starts at
        // (80, 10), which gives (130, 50).
        EXPECT_EQ(pieces[1].place, (Point{130, 50}));
        EXPECT_EQ(pieces[1].art.bounds().width > 101 || pieces[1].art.bounds().height > 81, style == Cut::Jigsaw);
        // The steps miss the straight seams: x = 80 lies between the samples 77 and 80.7, so no
        // point sits on an edge shared by two pieces.
        for (double x = -30.3; x < 290; x += 3.7) {
            for (double y = 0.3; y < 180; y += 3.7) {
                const auto holds = [&](const Piece& piece) { return piece.edge.contains(Point{x, y} - piece.place); };
                ASSERT_EQ(std::ranges::count_if(pieces, holds), area.contains({x, y}) ? 1 : 0) << x << ' ' << y;
            }
        }
    }
}

} // namespace
} // namespace zunto::content
