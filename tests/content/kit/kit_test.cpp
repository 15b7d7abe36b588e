/*
 * Draws the kit's scenery, effects and icons and judges them by their bounds and their painted
 * pixels. The pixel checks go through coverage, which renders a drawing to a small image and gives
 * a share from 0 to 1, while expectSame compares bounds within a hundredth of a unit. The rim test
 * renders frames itself, because it compares colours and not opacity.
 */
#include "content/kit/balloon.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/scenery.h"
#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace zunto::content::kit {
namespace {

/// The share of the box that is painted at least so opaque.
double coverage(const Drawing& drawing, const Rect& box, int alpha)
{
    constexpr int side = 96;
    Image image = blankImage(side, side);
    // The box's origin moves to zero first and the box is then stretched to the image, each side
    // by its own factor. A box of 300 by 60 is scaled by 0.32 across and 1.6 down, so a share of
    // the pixels is still a share of the box.
    drawShape(image, Shape{drawing.figures()},
              Matrix::scaling(side / box.width, side / box.height) * Matrix::translation(box.origin() * -1));
    int painted = 0;
    for (int i = 0; i < side * side; ++i)
        painted += colourAt(image, i % side, i / side).alpha >= alpha;
    return double(painted) / (side * side);
}

void expectSame(const Rect& actual, const Rect& wanted)
{
    // Origin and centre together also fix the size, since they lie half a width and half a height
    // apart.
    EXPECT_LT(distance(actual.origin(), wanted.origin()), 0.01);
    EXPECT_LT(distance(actual.centre(), wanted.centre()), 0.01);
}

TEST(Scenery, FillsExactlyItsRectangleAtAnyWidth)
{
    for (int place = 0; place <= int(Scenery::Last); ++place) {
        for (const double width : {narrowScene, wideScene, 4000.0}) {
            SCOPED_TRACE(testing::Message() << "scenery " << place << ", " << width << " wide");
            const Art art = livelyScenery(Scenery(place), width);
            // A moving part that left the rectangle on one of these frames would widen the bounds.
            for (const int frame : {1, 45, 100})
                expectSame(art.still(frame).bounds(), sceneBox(width));
            // Asking for 250 and not 255 leaves room for rounding where painted edges meet.
            EXPECT_EQ(coverage(art.still(), sceneBox(width), 250), 1);
        }
    }
}

TEST(Effects, ShowAndLeaveNothingOnTheirLastFrames)
{
    std::vector<Art> effects{starBurst(), spray(palette::red), puff(), balloonBurst(palette::red), bubbleBurst()};
    // Layouts are numbered from 1, so the last one is confettiLayouts itself.
    for (int layout = 1; layout <= confettiLayouts; ++layout)
        effects.push_back(confettiShower(layout));

    for (int index = 0; const Art& effect : effects) {
        SCOPED_TRACE(index++);
        // An alpha of 1 counts even the faintest paint, so the zero on the last frame means that
        // nothing at all is left.
        EXPECT_GT(coverage(effect.still(effect.frames() / 2), effect.bounds(), 1), 0.01);
        EXPECT_EQ(coverage(effect.still(effect.frames()), effect.bounds(), 1), 0);
    }
}

TEST(Confetti, WaitsUnseenWithTheBoundsOfAScene)
{
    const Art clip = confetti();
    ASSERT_EQ(clip.frames(), confettiLayouts);
    expectSame(clip.bounds(), sceneBox());
    for (int layout = 1; layout <= confettiLayouts; ++layout)
        EXPECT_EQ(coverage(confettiShower(layout).still(), sceneBox(), 1), 0);
}

// The catalog lays an icon out by its size and puts the download badge on it, where the picture must not be.
TEST(Icons, LeaveTheBadgeTheirCornerWhateverTheShapeOfThePicture)
{
    const Rect tile = Rect::centred({}, iconSide, iconSide);
    using Kind = std::pair<Drawing (*)(const Drawing&), Drawing>;
    // Each maker stands beside the bare frame that its icon should begin with, which tells the
    // loop below how many figures are not the picture's.
    const Kind kinds[]{
        {[](const Drawing& motif) { return icon(motif, palette::green); }, iconFrame(palette::green)},
        {[](const Drawing& motif) { return icon(motif, palette::green, IconKind::Song); },
         iconFrame(palette::green, IconKind::Song)},
        {[](const Drawing& motif) { return icon(motif, Scenery::Meadow); }, iconFrame(Scenery::Meadow)},
        {[](const Drawing& motif) { return bookIcon(motif, palette::blue); }, iconFrame(palette::blue)},
        {[](const Drawing& motif) { return storyIcon(motif, Scenery::Beach); }, iconFrame(Scenery::Beach)},
    };
    // The wide shape is limited by its width and the tall one by its height, so both ways of
    // fitting a picture are tried.
    for (const Size shape : {Size{300, 60}, Size{60, 300}, Size{200, 200}}) {
        const Drawing motif = Drawing{}.fill(rectangle(Rect::centred({}, shape.width, shape.height)), palette::red);
        for (int kind = 0; const auto& [make, frame] : kinds) {
            SCOPED_TRACE(testing::Message() << "kind " << kind++ << ", " << shape.width << "x" << shape.height);
            const Drawing whole = make(motif);
            expectSame(whole.bounds(), tile);
            Drawing picture;
            const std::vector<Figure>& figures = whole.figures();
            const Paint red = motif.figures().front().fill;
            // Skips the frame's figures, which must come first, and then keeps what has the
            // motif's own red, so that anything else a maker adds is not taken for the picture.
            for (std::size_t i = frame.figures().size(); i < figures.size(); ++i)
                if (figures[i].fill == red)
                    picture.add(figures[i]);
            // Without a figure the badge check would pass for nothing.
            ASSERT_FALSE(picture.figures().empty());
            const Rect seen = picture.bounds();
            EXPECT_GT(std::max(seen.width, seen.height), 0.6 * iconFace.width); // The picture is not made small.
            EXPECT_EQ(coverage(picture, iconBadge, 1), 0);
        }
    }
}

// A child who cannot read tells a song from a game, or a story from flash cards, by the tile alone, and an icon on a
// small screen is not much larger than this.
TEST(Icons, GiveEveryKindARimOfItsOwn)
{
    constexpr int side = 48;
    constexpr int rim = 4; // The outer pixels, which the rim covers at this size.
    // Gives the rim's pixels in a fixed order of rows, so the same index in two results is the
    // same place. At these sizes that is 48 * 48 - 40 * 40 = 704 pixels. The white ground gives
    // parts that the frame leaves clear a colour to compare.
    const auto rimOf = [](IconKind kind, Colour colour) {
        Image image = blankImage(side, side, palette::white);
        const double scale = side / iconSide;
        // The frame is drawn around the origin, so it is moved by half its side before it is
        // scaled into the image.
        drawShape(image, Shape{iconFrame(colour, kind).figures()},
                  Matrix::scaling(scale, scale) * Matrix::translation({iconSide / 2, iconSide / 2}));
        std::vector<Colour> pixels;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                if (std::min({x, y, side - 1 - x, side - 1 - y}) < rim)
                    pixels.push_back(colourAt(image, x, y));
        return pixels;
    };
    // The colours of the tiles behind the pictures, which must not hide the kind's rim.
    for (const Colour colour : {palette::purple, palette::orange, palette::green, palette::sky}) {
        for (int a = 0; a <= int(IconKind::Last); ++a) {
            const auto one = rimOf(IconKind(a), colour);
            // Starting after a compares each pair of kinds once and no kind with itself.
            for (int b = a + 1; b <= int(IconKind::Last); ++b) {
                const auto other = rimOf(IconKind(b), colour);
                double apart = 0;
                for (std::size_t i = 0; i < one.size(); ++i)
                    apart += std::abs(one[i].red - other[i].red) + std::abs(one[i].green - other[i].green) +
                             std::abs(one[i].blue - other[i].blue);
                // The mean over the pixels of the summed differences in red, green and blue, from
                // 0 to 765. A difference of 10 in each channel would give 30, which is not yet
                // enough.
                apart /= double(one.size());
                SCOPED_TRACE(testing::Message() << "kinds " << a << " and " << b);
                EXPECT_GT(apart, 30);
            }
        }
    }
}

} // namespace
} // namespace zunto::content::kit
