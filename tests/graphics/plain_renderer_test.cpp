/*
 * Checks the plain renderer against results that can be worked out by hand: colours at single
 * pixels for trees, and covered areas for single figures. The tree tests share a group of two
 * overlapping blocks, change its pose, clip or mask and then sample points, each sample drawing
 * the whole tree anew on white. The area test adds up the coverage of all pixels instead, and the
 * last test sends a picture through the PNG encoder and back.
 */
#include "platform/graphics/images.h"
#include "platform/graphics/plain_renderer.h"
#include "tests/graphics/scenes.h"

#include <gmock/gmock.h>

#include <numbers>

namespace zunto {
namespace {

constexpr Colour white = Colour::rgb(0xFFFFFF);
constexpr Colour red = Colour::rgb(0xFF0000);
constexpr Colour blue = Colour::rgb(0x0000FF);

// Lets each channel differ by 3, which leaves room for rounding in blends. Alpha is not compared.
MATCHER_P(IsAbout, rgb, "")
{
    const Colour wanted = Colour::rgb(rgb);
    *result_listener << std::hex << arg.toRgb();
    return std::abs(arg.red - wanted.red) <= 3 && std::abs(arg.green - wanted.green) <= 3 &&
           std::abs(arg.blue - wanted.blue) <= 3;
}

/// A group of a red block, from 0 to 60, that a blue one covers from 40 to 100.
class PlainRenderer : public testing::Test {
protected:
    PlainRenderer()
    {
        addNode(*group, block({0, 0, 60, 100}, red));
        addNode(*group, block({40, 0, 60, 100}, blue));
    }

    Colour at(int x, int y = 50) const
    {
        Image image = blankImage(100, 100, white);
        drawTree(image, *root);
        return colourAt(image, x, y);
    }

    NodePtr root = std::make_shared<Node>();
    NodePtr group = addNode(*root);
};

TEST_F(PlainRenderer, OpacityAndTintApplyToAGroupAsAWhole)
{
    group->setPose({.alpha = 0.5});
    // Both blocks lie under this point. Faded one by one, red would shine through the blue and
    // give about 0x8040C0, but as a whole the group shows just blue over white.
    EXPECT_THAT(at(50), IsAbout(0x8080FF));
    // An opacity of 7 must act as 1, otherwise the even mix of red and green would not come out.
    group->setPose({.alpha = 7, .tint = {Colour::rgb(0x00FF00), 0.5}});
    EXPECT_THAT(at(20), IsAbout(0x808000));
    // Halving the height leaves the group between 0 and 50, so y 20 hits it and y 80 shows the
    // background.
    group->setPose({.scaleY = 0.5, .alpha = 0.5, .tint = {Colour::rgb(0), 1}});
    EXPECT_THAT(at(50, 20), IsAbout(0x808080));
    EXPECT_THAT(at(50, 80), IsAbout(0xFFFFFF));
}

TEST_F(PlainRenderer, AClipMovesWithItsGroup)
{
    // The clip spans 30 to 70 in the group and so 10 to 50 once moved. At 55 the blue block is
    // still there but cut away.
    group->clip = std::make_shared<Path>(oval({50, 50}, 40, 40));
    group->setPose({.x = -20});
    EXPECT_THAT(at(15), IsAbout(0xFF0000));
    EXPECT_THAT(at(55), IsAbout(0xFFFFFF));
}

TEST_F(PlainRenderer, AMaskCutsFromItsOwnPlaceHoweverHiddenAndIsNotDrawn)
{
    const NodePtr holder = addNode(*root, {}, {.x = 70});
    // The mask spans 70 to 90 on the screen, and the moved blue block ends at 80. So 75 is blue in
    // full despite the mask's faint colour, and 85 stays white because the mask itself is not
    // drawn.
    const NodePtr mask = addNode(*holder, block({0, 0, 20, 100}, Colour{}.withAlpha(0.2)));
    group->setMask(mask);
    group->setPose({.x = -20});
    EXPECT_THAT(at(75), IsAbout(0x0000FF));
    EXPECT_THAT(at(85), IsAbout(0xFFFFFF));
    mask->setVisible(false);
    // The mask now spans 0 to 20, so the red at 10 shows and the blue at 75 is cut, though both
    // mask and holder are invisible.
    holder->setPose({.x = 0, .alpha = 0});
    EXPECT_THAT(at(10), IsAbout(0xFF0000));
    EXPECT_THAT(at(75), IsAbout(0xFFFFFF));
}

TEST_F(PlainRenderer, AFigureHasGradientsStrokesAndClipsOfItsOwn)
{
    const Paint ramp{.kind = Paint::Kind::Linear,
                     .stops = {{0, red}, {0.5, red}, {0.5, blue}, {1, Colour::rgb(0)}},
                     .matrix = Matrix::scaling(100, 100)};
    const Figure clipped{.path = Path::rectangle({0, 0, 100, 100}),
                         .fill = ramp,
                         .clips = {Path::rectangle({0, 0, 100, 60}), oval({50, 70}, 200, 60)}};
    const Figure line{.path = Path{}.moveTo({20, 80}).lineTo({80, 80}), .stroke = {Paint::solid(blue), 10}};
    group->setVisible(false);
    addNode(*root, shapeOf({clipped, line}));
    EXPECT_THAT(at(48), IsAbout(0xFF0000));
    // The pixel's centre is at 0.755, 51 hundredths of the way from blue to black, which leaves
    // 0.49 * 255, or 0x7D.
    EXPECT_THAT(at(75), IsAbout(0x00007D));
    EXPECT_THAT(at(48, 30), IsAbout(0xFFFFFF));
    EXPECT_THAT(at(48, 65), IsAbout(0xFFFFFF));
    EXPECT_THAT(at(17, 80), IsAbout(0x0000FF)) << "the round cap";
}

TEST(VectorPainter, CoversAsMuchAsTheGeometrySays)
{
    using enum Stroke::Cap;
    constexpr double pi = std::numbers::pi;
    const Paint ink = Paint::solid({});
    const Path corner = Path{}.moveTo({20, 20}).lineTo({60, 20}).lineTo({60, 60});
    Path nested = Path::rectangle({10, 10, 80, 80});
    // The inner square runs inside the outer one. Under the non-zero rule it is filled too, giving
    // 6400, while even-odd cuts it out and leaves 6400 - 1600 = 4800.
    nested.moveTo({30, 30}).lineTo({70, 30}).lineTo({70, 70}).lineTo({30, 70});
    Path holed = nested;
    holed.evenOdd = true;
    // Areas follow from the geometry. The corner's two legs cover 800 each and share 100, so 1500;
    // a mitre adds 100, a bevel 50 and two square caps 400. A right angle's mitre ratio is about
    // 1.414, so a limit of 1.4 turns it into a bevel.
    const struct {
        const char* name;
        Figure figure;
        double area;
    } cases[] = {
        {"disc", {oval({50.3, 50.6}, 80, 80), ink}, pi * 1600},
        {"sliver", {Path{}.moveTo({0, 40}).lineTo({100, 40.5}).lineTo({100, 41.5}), ink}, 50},
        {"over all sides", {Path{}.moveTo({-900, -900}).lineTo({1e6, 1e6}).lineTo({-900, 1e6}), ink}, 5000},
        {"non-zero", {nested, ink}, 6400},
        {"even-odd", {holed, ink}, 4800},
        {"clipped", {nested, ink, {}, {oval({10, 10}, 80, 80)}}, pi * 400},
        {"ring", {oval({50, 50}, 60, 60), {}, {ink, 10}}, pi * 600},
        {"hairline", {oval({50, 50}, 60, 60), {}, {ink, 0.25}}, pi * 15},
        {"ring without a hole", {oval({50, 50}, 10, 10), {}, {ink, 50}}, pi * 900},
        {"dot", {Path{}.moveTo({50, 50}).lineTo({50, 50}), {}, {ink, 60}}, pi * 900},
        {"mitre", {corner, {}, {ink, 20, Butt, Stroke::Join::Mitre}}, 1600},
        {"mitre over its limit", {corner, {}, {ink, 20, Butt, Stroke::Join::Mitre, 1.4F}}, 1550},
        {"bevel, square caps", {corner, {}, {ink, 20, Square, Stroke::Join::Bevel}}, 1950},
        {"round", {corner, {}, {ink, 20}}, 1500 + pi * 125},
    };
    for (const auto& [name, figure, area] : cases) {
        Image image = blankImage(100, 100);
        drawShape(image, Shape{{figure}});
        double covered = 0;
        // Partly covered edge pixels count by their alpha, so the sum approaches the true area
        // without counting whole pixels.
        for (const Pixel pixel : image.pixels)
            covered += (pixel >> 24) / 255.0;
        EXPECT_NEAR(covered, area, area * 0.005) << name;
    }
}

TEST(PictureDecoder, ReadsWhatWasEncodedAndRefusesTheRest)
{
    const Image image = blankImage(30, 20, red.withAlpha(0.5));
    const std::string png = encodePng(image);
    PictureDecoder decoder;
    EXPECT_EQ(decoder.decode(png, 30).value().pixels, image.pixels);
    // The limit is inclusive: the picture is 30 wide, so 30 lets it through and 29 does not.
    EXPECT_FALSE(decoder.decode(png, 29));
    EXPECT_FALSE(decoder.decode(png.substr(0, png.size() / 2), 30));
    EXPECT_FALSE(decoder.decode("P1 1 1 0", 30)) << "a format that Qt could read";
}

} // namespace
} // namespace zunto
