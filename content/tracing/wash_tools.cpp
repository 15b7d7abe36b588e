/*
 * Draws the bay behind the vehicles, the three tools, and the loose foam, bubbles and drops of the
 * wash. Foam is the shared piece: bucket, sponge and the soap on a vehicle are made with it,
 * varied by a form number. The bay is one still picture with floating bubbles over it. Sponge and
 * hose have two frames, at rest and at work, and stop on both, so whoever plays them must choose
 * the frame; the cloth has one.
 */
#include "content/tracing/wash_tools.h"

#include "content/kit/balloon.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "content/pictures/pictures.h"
#include "games/tracing/contract.h"

namespace zunto::content {
namespace {

using namespace palette;

constexpr double bayHalfWidth = 496;
constexpr double bayFloor = 175;
// The height makes the wall end at the floor: -290 + 465 = 175.
constexpr Rect wall{-bayHalfWidth, -290, 2 * bayHalfWidth, 290 + bayFloor};

Drawing tiledWall()
{
    Drawing tiles;
    tiles.fill(rectangle(wall), white);
    for (int row = 0; row < 8; ++row) {
        // Odd rows shift half a tile to the left, so 17 columns would fall short of the wall's
        // 992: 17 * 59 - 29.5 = 973.5. The clip trims what 18 leave over.
        for (int column = 0; column < 18; ++column) {
            // Row 6 is a teal band. In the others one tile in seven is a deeper blue: in row 0,
            // columns 0, 7 and 14.
            const Colour glaze = row == 6 ? lighter(teal, 0.62) : lighter(sky, (row * 3 + column * 2) % 7 ? 0.8 : 0.7);
            tiles.fill(rectangle({wall.x + column * 59 - row % 2 * 29.5 + 2, wall.y + row * 58 + 2, 55, 54}, 8), glaze);
        }
    }
    return tiles.clipped(rectangle(wall));
}

Drawing wetFloor()
{
    const double w = bayHalfWidth;
    Drawing floor;
    floor.fill(polygon({{-w, bayFloor}, {w, bayFloor}, {w + 110, 320}, {-w - 110, 320}}),
               linear(lighter(grey, 0.3), lighter(grey, 0.65)));
    for (const Rect puddle : {Rect{-430, 268, 230, 34}, Rect{120, 282, 300, 30}, Rect{290, 205, 150, 20}}) {
        floor.fill(ellipse(puddle.centre(), puddle.width / 2, puddle.height / 2), lighter(sky, 0.55))
            .fill(ellipse(puddle.centre() - Point{20, 3}, puddle.width / 5, puddle.height / 7), white.withAlpha(0.7));
    }
    return floor;
}

Drawing awning()
{
    Drawing roof;
    const Path flap = svgPath("M0 0H68V62A34 28 0 0 1 0 62Z");
    // The same flaps, 12 lower, make the shade. The clip keeps it on the wall, as the awning
    // reaches 48 past it on either side.
    for (int k = 0; k < 16; ++k)
        roof.add(Drawing{}.fill(flap, blue.withAlpha(0.13)).moved(-544 + 68 * k, -308).clipped(rectangle(wall)));
    for (int k = 0; k < 16; ++k) {
        const Colour canvas = k % 2 ? white : lighter(pink, 0.3);
        roof.add(Drawing{}.fill(flap, linear(darker(canvas, 0.08), canvas)).moved(-544 + 68 * k, -320));
    }
    return roof;
}

/// A tall, shaggy roller that stands on the origin.
Drawing brush()
{
    Drawing roller;
    roller.fill(rectangle({-9, -440, 18, 440}), grey).add(kit::shaded(rectangle({-38, -16, 76, 22}, 9), grey));
    for (int tuft = 0; tuft < 9; ++tuft) {
        const Colour colour = lighter(tuft % 2 ? yellow : purple, 0.4);
        roller.add(kit::shaded(star({}, 58, 46, 14, 5), colour).scaled(1, 0.62).moved(0, -58 - 39 * tuft));
    }
    return roller;
}

Drawing spongeBlock()
{
    Drawing block = kit::glossy(rectangle({-80, -6, 160, 70}, 26), teal);
    block.add(kit::glossy(svgPath("M-80 -26Q-80 -58 -46 -58Q0 -44 46 -58Q80 -58 80 -26V22Q80 42 54 42Q0 30 -54 42"
                                  "Q-80 42 -80 22Z"),
                          yellow));
    const struct {
        Point at;
        double radius;
    } pores[] = {{{-44, -8}, 11}, {{-10, 22}, 13}, {{8, -22}, 8}, {{44, 4}, 12},
                 {{-50, 28}, 6},  {{48, -30}, 6},  {{26, 36}, 5}};
    for (const auto& [at, radius] : pores)
        block.fill(ellipse(at * 0.9 - Point{0, 12}, radius * 0.55, radius * 0.45),
                   linear(darker(yellow, 0.4), darker(yellow, 0.12)));
    return block;
}

Drawing nozzle()
{
    // One path stroked three times: 38 of dark under 30 of green leaves a rim of 4 on both sides,
    // and the thin light line, shifted by 7, makes the hose look round.
    const Path tube = svgPath("M0 20C0 90 -34 120 -12 192");
    return Drawing{}
        .stroke(tube, darker(green, 0.35), 38)
        .stroke(tube, green, 30)
        .stroke(tube.transformed(Matrix::translation({-7, 0})), lighter(green, 0.45), 7)
        .add(kit::glossy(rectangle({-27, -62, 54, 96}, 18), orange))
        .add(kit::glossy(rectangle({-31, 20, 62, 22}, 9), yellow))
        .add(kit::glossy(polygon({{-26, -56}, {-54, -104}, {54, -104}, {26, -56}}, 10), orange))
        .add(kit::glossy(ellipse({0, -102}, 55, 13), lighter(grey, 0.5)));
}

/// A fan of water that leaves the origin upwards.
Art jet()
{
    ClipBuilder water;
    const Stops thinning{{0, lighter(sky, 0.5).withAlpha(0)}, {1, lighter(sky, 0.3).withAlpha(0.75)}};
    water.place(Drawing{}.fill(svgPath("M-44 0L-190 -250Q0 -340 190 -250L44 0Z"), linear(thinning)));
    for (int stream = -3; stream <= 3; ++stream) {
        const Point from{stream * 13.0, -6};
        // -90 degrees is straight up. The streams fan out in steps of 9.5, to 28.5 on either side,
        // and the streak is tilted by the same angle to lie along its path.
        const Point to = polar(from, 270, -90 + stream * 9.5);
        ClipBuilder bead;
        const Drawing streak = Drawing{}.fill(ellipse({}, 6, 20, stream * 9.5), white, sky, 2);
        bead.place(streak).at(from).scaled(0.6).key(12, Ease::Linear).at(to).scaled(1.3).alpha(0.3);
        // Three beads 4 frames apart fill the cycle of 12 evenly, and 5 frames more per stream put
        // neighbours out of step: 1, 5, 9 for the first, 6, 10, 2 for the next.
        for (int k = 0; k < 3; ++k)
            water.place(bead).startFrame(1 + (k * 4 + (stream + 3) * 5) % 12);
    }
    return water;
}

} // namespace

Art washBay()
{
    Drawing still = kit::scenery(kit::Scenery::TownRoad);
    still.add(tiledWall()).add(wetFloor());
    for (const double side : {-1, 1})
        still.add(brush().moved(side * bayHalfWidth, bayFloor + 20));
    // The awning must follow the brushes: it hides the tops of their poles, which end at y = 195 -
    // 440 = -245.
    still.add(awning()).add(picture("bucket", 110).moved(-610, 240)).add(foam(1).scaled(0.8, 0.55).moved(-610, 205));

    ClipBuilder bay;
    bay.place(still);
    int beat = 0;
    for (const Point at : {Point{-370, -130}, {-325, -185}, {375, -160}, {-600, 90}, {590, -20}, {640, 110}}) {
        const Drawing bubble = kit::bubble().scaled(beat % 2 ? 0.2 : 0.32);
        // Starts at 1, 12, 23 and so on keep the six bubbles from floating in step.
        bay.place(kit::floating(bubble, 16)).at(at).startFrame(1 + 11 * beat++);
    }
    return bay;
}

Art sponge()
{
    Drawing soapy = spongeBlock();
    soapy.add(foam(0).scaled(0.5).moved(52, -46));
    // Suds first and the sponge last, so that the foam swells out from behind it.
    Drawing lathered = foam(1).scaled(1.1).moved(-48, 22).add(foam(2).scaled(1.1).moved(50, 16)).add(soapy);

    ClipBuilder tool;
    tool.place(tracing::wash::toolArea, Drawing{}.frame(Rect::centred({}, 110, 80)));
    tool.place(tracing::wash::foaming, kit::wobbling(soapy, 7, 30));
    tool.place(kit::wobbling(lathered, 9, 8)).onFrame(2);
    return tool.stop(1).stop(2);
}

Art hose()
{
    ClipBuilder tool;
    tool.frame({-64, -116, 128, 328});
    // While it sprays it is wide to the pointer, since it stays in its band when the finger leaves that.
    tool.frame({-260, -460, 520, 670}).onFrame(2);
    // Set at the nozzle's mouth, and placed before the nozzle so that this covers the root of the
    // fan.
    tool.place(jet()).at(0, -102).onFrame(2);
    tool.place(nozzle());
    return tool.stop(1).stop(2);
}

Art cloth()
{
    const Path towel = svgPath("M-78 -48Q-30 -66 8 -54T80 -56Q70 -10 84 44Q40 64 0 52T-82 56Q-68 6 -78 -48Z");
    Drawing checks;
    for (const double x : {-46, 0, 46})
        checks.stroke(curve({{x - 2, -70}, {x + 4, 0}, {x - 2, 70}}), white.withAlpha(0.45), 17);
    for (const double y : {-24, 22})
        checks.stroke(curve({{-90, y + 4}, {-30, y - 5}, {30, y + 4}, {90, y - 3}}), white.withAlpha(0.45), 17);

    ClipBuilder tool;
    tool.place(tracing::wash::toolArea, Drawing{}.frame(Rect::centred({}, 160, 116)));
    tool.place(kit::wobbling(kit::glossy(towel, purple).add(checks.clipped(towel)), 5, 30));
    return tool;
}

Drawing foam(int form)
{
    const struct {
        Point at;
        double radius;
    } suds[] = {{{-26, -18}, 25}, {{14, -27}, 22}, {{32, 4}, 24},  {{-30, 20}, 22},
                {{6, 27}, 25},    {{-2, 0}, 28},   {{42, -30}, 10}};
    // Turns the centres and not the finished drawing, so the highlight stays on the same side of
    // the suds. Form 1 turns by 125 degrees, form 3 by 375, which is 15; the forms repeat after
    // 72.
    const Matrix turn = Matrix::rotation(form * 125);
    Drawing heap;
    for (const auto& [at, radius] : suds)
        heap.fill(circle(turn.map(at), radius), radial({{0.55, white}, {1, lighter(sky, 0.62)}}, {0.4, 0.36}, 0.68));
    return heap;
}

Art risingBubbles()
{
    ClipBuilder bubbles;
    for (int k = 0; k < 3; ++k) {
        // The bubbles start 10 frames apart and last 28 frames. For the first, 1 + 22 + 5 = 28, so
        // the fade ends on its last frame. They drift to x = -38, 0 and 38.
        Placing& bubble = bubbles.place(kit::bubble()).frames(1 + 10 * k, 28 + 10 * k).scaled(0.05);
        bubble.after(22, Ease::QuadOut).at(38.0 * (k - 1), -100).scaled(0.3).after(5).moved(0, -10).alpha(0);
    }
    return bubbles;
}

Drawing waterDrop()
{
    // The drop reaches from y = -28 to 9 + 18 = 27, so the origin is near its middle and scaling
    // keeps it in place.
    return Drawing{}
        .fill(svgPath("M0 -28C8 -12 19 -2 19 9A19 18 0 0 1 -19 9C-19 -2 -8 -12 0 -28Z"),
              linear(lighter(sky, 0.75), sky), white, 3)
        .fill(ellipse({-7, 7}, 4, 7, 15), white);
}

} // namespace zunto::content
