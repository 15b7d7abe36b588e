/*
 * Checks the bounds that SVG path data gives, how a drawing's paints and clips follow its
 * transformations, and the timelines that a clip builder makes of keys, states and sections. Boxes
 * are compared within 0.02, which leaves room for the rounding of curves and arcs.
 */
#include "content/movie/content_error.h"
#include "content/movie/movie_builder.h"

#include <gmock/gmock.h>

namespace zunto::content {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

auto isBox(const Rect& box)
{
    return FieldsAre(DoubleNear(box.x, 0.02), DoubleNear(box.y, 0.02), DoubleNear(box.width, 0.02),
                     DoubleNear(box.height, 0.02));
}

Drawing square(double side)
{
    return Drawing{}.fill(rectangle({0, 0, side, side}), Colour{});
}

TEST(SvgPath, FollowsEveryKindOfCommand)
{
    // Numbers may run together and pairs after M are lines: the first path goes from 1,2 to 11,2,
    // 11,7, -4,7 and -4,-2, a box 15 by 9. Bounds hug the curve and not its control points, so C0
    // 8 4 8 4 0 reaches only y = 6. After z the pen is back at the subpath's start.
    const std::pair<const char*, Rect> cases[] = {
        {"M1 2 11,2l0 5H-4v-9z", {-4, -2, 15, 9}},
        {"m1-1 .5.5 1e1 0", {1, -1, 10.5, 0.5}},
        {"M0 0C0 8 4 8 4 0s4-8 4 0", {0, -6, 8, 12}},
        {"M0 0Q2 8 4 0t4 0", {0, -4, 8, 8}},
        {"M0 0h4v4zl-3 0", {-3, 0, 7, 4}},
        {"M10 0A10 10 0 0 1 0 10", {0, 0, 10, 10}},
        {"M10 0A10 10 0 1 0 0 10", {-10, -10, 20, 20}},
        {"M10 0a10 10 0 11-10 10", {0, 0, 20, 20}},
        {"M0 0A1 1 0 0 1 20 0", {0, -10, 20, 10}}, // Radii that are too small grow.
        {"M0 0A10 5 90 0 1 0 20", {0, 0, 5, 20}},
    };
    for (const auto& [data, box] : cases)
        EXPECT_THAT(svgPath(data).bounds(), isBox(box)) << data;
    // A path must open with a move, coordinates come in pairs, z takes no numbers, and an arc's
    // flags are 0 or 1.
    for (const char* data : {"L1 1", "M1", "M0 0X1 1", "M0 0z 1 1", "1 1", "M0 0A1 1 0 2 0 1 1"})
        EXPECT_THROW(svgPath(data), ContentError) << data;
}

TEST(Drawing, TakesItsGradientsStrokesAndClipsAlong)
{
    const Drawing drawing = Drawing{}
                                .fill(rectangle({10, 10, 20, 40}), linear(Colour{}, transparent), Colour{}, 2)
                                .clipped(rectangle({0, 0, 100, 30}))
                                .scaled(2)
                                .moved(5, 0);
    const Figure& figure = drawing.figures().at(0);
    // The gradient runs down the middle of the rectangle, from 20,10 to 20,50; doubled and moved
    // by 5 these become 45,20 and 45,100.
    EXPECT_EQ(figure.fill.matrix.map(Point{0, 0}), (Point{45, 20}));
    EXPECT_EQ(figure.fill.matrix.map(Point{1, 0}), (Point{45, 100}));
    // Half the stroke's width lies outside: 9 to 31 across, and 9 to 51 down until the clip ends
    // it at 30. Doubled and moved, that is 23 to 67 and 18 to 60.
    EXPECT_THAT(drawing.bounds(), isBox({23, 18, 44, 42}));
}

TEST(ClipBuilder, KeysCarryThePoseOnAndScaleTheNaturalSize)
{
    ClipBuilder clip;
    clip.place("box", square(10)).fit({100, 0, 80, 40}).alpha(0.5).key(5).scaled(2).after(4, Ease::Linear).moved(8, 0);
    const Timeline timeline = clip.timeline();
    const Placement& box = timeline.placements.at(0);
    EXPECT_EQ(timeline.frames, 9);
    EXPECT_EQ(box.last, 9);
    EXPECT_THAT(Art{clip}.bounds(), isBox({120, 0, 40, 40}));
    // Fitting scales the square by 4 and centres it at x = 120. The key at 5 doubles that to 8,
    // the key at 9 moves x to 128, and frame 7 lies halfway.
    EXPECT_EQ(box.poseAt(7), (Pose{.x = 124, .scaleX = 8, .scaleY = 8, .alpha = 0.5}));
    EXPECT_THROW(clip.place(square(1)).key(5).key(4), ContentError);
    EXPECT_THROW(clip.place(Art{}).height(5), ContentError);
}

TEST(ClipBuilder, StatesAndSectionsFollowOneAnother)
{
    ClipBuilder clip;
    clip.place("shadow", square(1));
    clip.state("rest", square(2));
    clip.section("jump", 6, square(3)).after(5).moved(10, 0);
    clip.state("done", square(4));
    const Timeline timeline = clip.timeline();
    EXPECT_THAT(timeline.labels, ElementsAre(FieldsAre(1, "rest"), FieldsAre(2, "jump"), FieldsAre(8, "done")));
    EXPECT_THAT(timeline.actions,
                ElementsAre(FieldsAre(1, FrameAction::Kind::Stop, 1), FieldsAre(8, FrameAction::Kind::Stop, 1)));
    // The shadow stays at 0 throughout, so at frame 7 the width runs from it to the far edge of
    // the moved square, 10 + 3.
    for (const auto& [frame, width] : {std::pair{1, 2}, {2, 3}, {7, 13}, {8, 4}})
        EXPECT_EQ(Art{clip}.still(frame).bounds().width, width) << frame;
}

} // namespace
} // namespace zunto::content
