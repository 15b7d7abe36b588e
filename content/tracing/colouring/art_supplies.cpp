/*
 * Draws the things on a painter's table as layers of shapes: pots, brushes, crayons, paper and the
 * table itself. Later fills cover earlier ones, so shadows come first and a joint is hidden by a
 * part added after it. pot() is the body of both the paint pots and the water jar, and potSwatch()
 * turns a paint pot into a clip with a plain and a chosen state.
 */
#include "content/tracing/colouring/art_supplies.h"

#include "content/kit/effects.h"
#include "content/kit/motions.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"
#include "runtime/base/random.h"

#include <fmt/core.h>

namespace zunto::content {
namespace {

using namespace palette;

constexpr Colour tableTop = Colour::rgb(0xF6D5A2);
constexpr Colour shadow = darker(brown, 0.4).withAlpha(0.2);

Drawing pot(Colour contents, Colour glass)
{
    const Path body = svgPath("M-37-20L-34 26C-32 44 32 44 34 26L37-20Z");
    Drawing jar;
    jar.fill(ellipse({3, 32}, 41, 13), shadow);
    jar.fill(body, linear(lighter(glass, 0.2), darker(glass, 0.22), {0, 0.5}, {1, 0.5}), darker(glass, 0.5), 2.5);
    jar.stroke(svgPath("M-27 4L-25 24"), white.withAlpha(0.55), 5);
    // The rim's radii are 40 by 19 and those of the contents 32 by 13, which leaves a pale band 8
    // wide at the sides and 6 at the front.
    jar.fill(ellipse({0, -20}, 40, 19), linear(white, pale(grey)), darker(glass, 0.5), 2.5);
    jar.fill(ellipse({0, -20}, 32, 13), linear(darker(contents, 0.22), lighter(contents, 0.12)));
    return jar.stroke(svgPath("M-20-21Q-14-26-4-26"), white.withAlpha(0.7), 3);
}

Drawing planks()
{
    const Rect scene = kit::sceneBox();
    constexpr int count = 5;
    const double breadth = scene.height / count;
    // A fixed seed, so the grain is the same each time the table is drawn.
    Random random{8};
    Drawing table;
    table.fill(rectangle(scene), tableTop);
    for (int k = 0; k < count; ++k) {
        const Rect plank{scene.x, scene.y + k * breadth, scene.width, breadth};
        const Colour tone = mix(tableTop, wood, k % 2 ? 0.22 : 0.05);
        table.fill(rectangle(plank), linear(lighter(tone, 0.14), tone));
        table.fill(rectangle({plank.x, plank.bottom() - 3, plank.width, 3}), wood);
        for (int grain = 0; grain < 9; ++grain) {
            // A streak runs 230 to the right of its start, so it ends by x 750. The margins of 18
            // and 20 keep it clear of the dark joint along the plank's lower edge.
            const Point from{random.between(-760, 520), plank.y + random.between(18, breadth - 20)};
            table.stroke(curve({from, from + Point{70, -4}, from + Point{150, 4}, from + Point{230, 0}}),
                         wood.withAlpha(0.3), 2.5);
        }
    }
    return table;
}

/// The wooden board with a thumb hole on which a painter mixes.
Drawing mixingBoard()
{
    const Path edge = holed(svgPath("M-105 0C-105-60-40-88 20-84C80-80 116-40 108-4C102 22 62 8 54 32C48 52 62 72 20 82"
                                    "C-50 94-105 56-105 0Z"),
                            ellipse({12, 40}, 15, 12));
    // moved() shifts what is drawn so far, which is just the shadow. With the board filled in
    // before it, both would move and no shadow would show.
    Drawing board = Drawing{}.fill(edge, shadow).moved(4, 7).fill(edge, kit::painted(cream), wood, 3);
    // The blots sit at 135 to 335 degrees in steps of 50, round the side away from the thumb hole.
    for (int k = 0; k < 5; ++k)
        board.add(kit::blot(bright(k), k).scaled(0.22).moved(polar({-4, 0}, 64, 135 + k * 50)));
    return board;
}

} // namespace

std::string swatchName(Colour colour)
{
    // Padded to six digits, so pure blue is x0000FF. Swatches and the regions that take a single
    // paint both get their names here, and the two have to agree to the letter.
    return fmt::format("x{:06X}", colour.toRgb());
}

Drawing paintPot(Colour colour)
{
    const Path drip = svgPath("M2-9V8a5 5 0 0 0 10 0V3a4 4 0 0 1 8 0v12a5 5 0 0 0 10 0V-16Z");
    return pot(colour, colour).fill(drip, lighter(colour, 0.12));
}

Art potSwatch(Colour colour, bool magic)
{
    // Both states below use this pot, so the star and sparkle of magic paint show before and after
    // it is chosen.
    Drawing plain = paintPot(colour);
    if (magic)
        plain.fill(star({-6, 19}, 14, 7, 5, 2), white).add(kit::sparkle(10).moved(31, -35));

    ClipBuilder chosen;
    const Drawing halo = Drawing{}.fill(circle({}, 53), white.withAlpha(0.92), colour, 4);
    chosen.place(halo).scaled(0.7).key(6, Ease::BackOut).scaled(1);
    chosen.place(plain).key(3).scaled(1.14, 0.9).key(8, Ease::BackOut).scaled(1);
    // The tip is at -10 after the move, so the clip cuts off its first 10, as if they were under
    // the paint. The cut has to come before the turn, while the brush still lies flat.
    const Drawing dipped = brush(colour).scaled(0.56).moved(-10, 0).clipped(rectangle({0, -20, 90, 40}));
    chosen.place(kit::wobbling(dipped.rotated(-52), 7)).at(0, -18).passThrough();
    chosen.stop(8);

    // The frame is 92 square in both states. The halo is 106 across and the brush rises higher
    // still, so the pictures let taps through and do not widen the target.
    ClipBuilder swatch;
    swatch.frame(Rect::centred({}, 92, 92));
    swatch.state("", plain).passThrough();
    swatch.state("", chosen).passThrough();
    return swatch;
}

Drawing waterJar()
{
    Drawing jar = pot(pale(sky), lighter(sky, 0.8));
    for (const auto& [at, radius] : {std::pair{Point{-6, 22}, 7.0}, {{14, 12}, 5.0}, {{16, 27}, 3.0}})
        jar.fill(circle(at, radius), white.withAlpha(0.7), sky, 1.5);
    return jar;
}

Drawing brush(Colour paint)
{
    Drawing tool;
    tool.fill(svgPath("M58-9C90-13 130-8 146-5Q153 0 146 5C130 8 90 13 58 9Z"), kit::painted(wood), brown, 2.5);
    tool.fill(svgPath("M0 0C12-6 20-18 40-10V10C22 18 12 8 0 0Z"), kit::painted(paint), darker(paint, 0.5), 2.5);
    // The metal band, from 38 to 62, goes on last to cover the end of the hairs at 40 and the
    // start of the handle at 58.
    return tool.fill(rectangle({38, -10, 24, 20}, 3), linear(white, grey), darker(grey, 0.4), 2.5);
}

Drawing crayon(Colour colour)
{
    const Colour rim = darker(colour, 0.55);
    const Path wax = polygon({{-3, -3}, {36, -19}, {36, -25}, {150, -25}, {150, 25}, {36, 25}, {36, 19}, {-3, 3}}, 5);
    Drawing stick = Drawing{}.fill(wax, shadow).moved(2, 6);
    stick.fill(wax, linear(lighter(colour, 0.2), darker(colour, 0.12)), rim, 2.5);
    stick.fill(rectangle({50, -26, 86, 52}, 3), linear(pale(colour), lighter(colour, 0.25)), rim, 2.5);
    for (const double x : {60, 126})
        stick.stroke(curve({{x, -24}, {x - 2, -12}, {x + 2, 0}, {x - 2, 12}, {x, 24}}), rim, 3.5);
    stick.fill(ellipse({93, 0}, 22, 13), colour, rim, 2);
    return stick.stroke(line({{12, -3}, {30, -10}}), white.withAlpha(0.55), 3.5);
}

Drawing paintersTable()
{
    // Kept apart from the planks until the end, so that the tint pales these and not the table.
    Drawing odds;
    for (const auto& [at, k] : {std::pair{Point{-535, -190}, 7}, {{-660, -70}, 6}, {{530, 200}, 3}, {{660, 70}, 4}})
        odds.add(kit::blot(bright(k), k).scaled(0.46).moved(at));
    odds.add(mixingBoard().rotated(-14).moved(585, -185)).add(brush(teal).scaled(1.25).rotated(28).moved(490, -90));
    odds.add(mixingBoard().mirrored().rotated(160).moved(-610, 215))
        .add(brush(pink).scaled(1.2).rotated(-155).moved(-495, 90));
    return planks().add(odds.tinted(tableTop, 0.4)); // Paler than the paints, since they are not to be touched.
}

Drawing sheetOfPaper(const Rect& box)
{
    Drawing sheet = Drawing{}.fill(rectangle(box.grown(2), 12), shadow).moved(3, 5).fill(rectangle(box, 10), white);
    const Drawing tape = Drawing{}.fill(rectangle(Rect::centred({}, 70, 24), 3), lighter(teal, 0.45).withAlpha(0.85));
    // The strips sit 12 in from the two top corners and turn 40 degrees in opposite ways, to lie
    // across them.
    return sheet.add(tape.rotated(-40).moved(box.x + 12, box.y + 12))
        .add(tape.rotated(40).moved(box.right() - 12, box.y + 12));
}

} // namespace zunto::content
