/*
 * Paints three rooms onto a `Panorama`, from the wall forward: the wallpaper, the lower wall if
 * there is one, the floor, then the furniture and what stands on it. `floorboards` covers the
 * lower edge of the wall, so it has to follow whatever is laid on the wall down there. The helpers
 * draw single pieces around an origin at their foot, or at the middle for pictures and the rug.
 * Things on a shelf are put at the same height as the shelf.
 */
#include "content/kit/buildings.h"
#include "content/kit/landscape.h"
#include "content/kit/places/places.h"
#include "content/kit/plants.h"
#include "content/kit/shading.h"

namespace zunto::content::kit::places {
namespace {

using namespace palette;

// The top of the skirting board, which reaches from here down to `groundLine`.
constexpr double skirting = 128;

void wallpaper(Panorama& scene, Colour colour, const Drawing& motif)
{
    scene.wash(linear(colour, lighter(colour, 0.55)));
    // Rows are 72 apart, from -290 to 70. Odd ones move 48 to the side, half the distance between
    // two motifs, so that the pattern is staggered.
    for (int row = 0; row < 6; ++row)
        scene.row(motif.moved(row % 2 * 48, 0), 16, -290 + row * 72);
}

void floorboards(Panorama& scene, Colour timber)
{
    scene.band(skirting, groundLine, linear(white, Colour::rgb(0xEFE8EA)));
    // Begins 2 above the ground line, so that it overlaps the skirting and leaves no gap.
    scene.band(groundLine - 2, 320, linear({{0, darker(timber, 0.08)}, {0.15F, timber}, {1, lighter(timber, 0.25)}}));
    const Colour joint = darker(timber, 0.3).withAlpha(0.25);
    double top = groundLine;
    // The boards grow towards the viewer: 38, 48 and 56 high after the first.
    for (const double bottom : {178, 216, 264, 320}) {
        scene.band(bottom - 2, bottom, joint);
        // The sideways shift depends on the board, so that the short joints of neighbouring boards
        // do not line up.
        scene.row(Drawing{}.fill(rectangle({bottom * 3, 0, 2, bottom - top - 2}), joint), 6, top);
        top = bottom;
    }
}

Drawing rug(Colour colour)
{
    Drawing mat;
    mat.fill(ellipse({}, 340, 62), colour).stroke(ellipse({}, 312, 52), lighter(colour, 0.6), 5);
    return mat.fill(ellipse({}, 250, 38), lighter(colour, 0.3));
}

Drawing jar(Colour filling)
{
    Drawing glass;
    glass.fill(rectangle({-19, -48, 38, 48}, 10), white.withAlpha(0.7))
        .fill(rectangle({-16, -36, 32, 33}, 8), painted(filling));
    return glass.fill(rectangle({-16, -55, 32, 10}, 4), wood).fill(ellipse({0, -20}, 9, 7), cream);
}

Drawing pottedPlant(Colour pot)
{
    // The fern starts at -34, behind the rim that spans -41 to -29 and is painted last.
    Drawing plant = fern().scaled(0.55).moved(0, -34);
    plant.fill(polygon({{-21, -34}, {21, -34}, {15, 0}, {-15, 0}}, 5), painted(pot));
    return plant.fill(rectangle({-25, -41, 50, 12}, 5), lighter(pot, 0.25));
}

Drawing books()
{
    Drawing row;
    for (int i = 0; i < 5; ++i) {
        // The remainder mixes the heights without chance: 46, 53, 60, 51 and 58. The books are 15
        // wide and 17 apart, which leaves a gap of 2.
        const double height = 46 + i * 7 % 16;
        row.fill(rectangle({i * 17.0 - 42, -height, 15, height}, 3), painted(lighter(bright(i), 0.3)));
        row.fill(rectangle({i * 17.0 - 39, 9 - height, 9, 4}, 2), cream);
    }
    return row;
}

Drawing framedPicture(const Drawing& motif)
{
    Drawing picture;
    picture.fill(rectangle(Rect::centred({}, 112, 90), 8), lighter(sky, 0.75), lighter(wood, 0.15), 9);
    // Whatever the size of the motif, it is fitted into 84 by 62, which leaves a margin of 14
    // inside the frame.
    return picture.add(motif.fitted(Rect::centred({}, 84, 62)));
}

Drawing cupboard(Colour paint)
{
    Drawing unit;
    // Half a unit wider than the 128 between cupboards in the kitchen's row, so that neighbours
    // overlap and no seam shows.
    unit.fill(rectangle({-64, -112, 128.5, 112}), paint);
    unit.fill(rectangle({-55, -74, 110, 64}, 8), lighter(paint, 0.3))
        .fill(rectangle({-55, -104, 110, 23}, 7), lighter(paint, 0.3));
    return unit.fill(circle({0, -92}, 4.5), white).fill(circle({40, -60}, 4.5), white);
}

Drawing cooker()
{
    Drawing stove;
    stove.fill(rectangle({-68, -126, 136, 126}, 8), painted(cream))
        .fill(rectangle({-52, -80, 104, 62}, 12), painted(lighter(grey, 0.1)));
    stove.stroke(line({{-44, -90}, {44, -90}}), grey, 5);
    for (const double x : {-42, -14, 14, 42})
        stove.fill(circle({x, -110}, 6.5), lighter(red, 0.35));
    // The handles are one line behind the pot. The pot stands on -126, the top edge of the cooker.
    stove.stroke(line({{-46, -160}, {46, -160}}), darker(red, 0.05), 6)
        .fill(rectangle({-35, -170, 70, 44}, 11), painted(lighter(red, 0.25)));
    return stove.fill(svgPath("M-37-170Q0-194 37-170Z"), lighter(red, 0.45)).fill(circle({0, -185}, 5), cream);
}

Drawing fridge()
{
    const Colour enamel = lighter(sky, 0.6);
    Drawing box;
    box.fill(rectangle({-72, -290, 144, 290}, 24), linear(lighter(enamel, 0.5), enamel, {0, 0}, {1, 0}),
             darker(enamel, 0.08), 3);
    // The line divides the front in two, and each part has its own upright handle.
    box.stroke(line({{-71, -190}, {71, -190}}), darker(enamel, 0.1), 4)
        .stroke(svgPath("M-52-246V-210M-52-168V-116"), white, 8);
    box.add(framedPicture(flower(pink)).scaled(0.5).rotated(7).moved(16, -128));
    return box.fill(star({26, -240}, 14, 7, 5, 2), yellow);
}

Drawing utensils()
{
    Drawing rail;
    rail.stroke(line({{-70, 0}, {70, 0}}), wood, 7).stroke(svgPath("M-44 0V50M4 0V58M46 0V52"), grey, 5);
    rail.fill(circle({-44, 72}, 26), lighter(orange, 0.4), lighter(orange, 0.15), 5);
    return rail.fill(ellipse({4, 68}, 10, 15), lighter(grey)).fill(rectangle({35, 50, 22, 32}, 5), lighter(teal, 0.4));
}

Drawing toyBlocks()
{
    Drawing pile;
    // The third block is centred 47 above the others, which are 46 high, so it rests on both. `i`
    // chooses the colour and the sign: a disc, a triangle or a star.
    for (int i = 0; const Point at : {Point{-25, -23}, {25, -23}, {2, -70}}) {
        pile.fill(rectangle(Rect::centred(at, 46, 46), 8), painted(lighter(bright(i), 0.25)));
        pile.fill(i == 0 ? circle(at, 12) : i == 1 ? regularPolygon(at, 15, 3, 3) : star(at, 15, 7.5, 5, 2), cream);
        ++i;
    }
    return pile;
}

Drawing playTent()
{
    // The poles come first, so that the cloth hides them below its tip and only the crossed ends
    // stick out.
    Drawing tent = groundShadow(250).stroke(svgPath("M-16-262 6-216M16-262-6-216"), wood, 6);
    tent.fill(polygon({{0, -238}, {112, 0}, {-112, 0}}, 10), painted(cream));
    // The ends of the stripes lie on the slanting sides. The tent is 112 to each side at the foot
    // and 0 at -238, which makes 50 at -132 and 61 at -108. A change to its outline has to move
    // them too.
    tent.fill(polygon({{-50, -132}, {50, -132}, {61, -108}, {-61, -108}}), lighter(pink, 0.35));
    tent.fill(polygon({{-30, -174}, {30, -174}, {37, -160}, {-37, -160}}), lighter(yellow, 0.2));
    return tent.fill(svgPath("M0-130Q10-50 52 0H-52Q-10-50 0-130Z"), lighter(teal, 0.2));
}

Drawing bed()
{
    const Colour quilt = lighter(blue, 0.35);
    Drawing whole = groundShadow(400).fill(rectangle({-168, -176, 26, 176}, 13), painted(wood));
    // From here each part overlaps the one before: the pillow lies on the mattress, the quilt over
    // both and the rail, and the foot of the bed closes the end.
    whole.fill(rectangle({-146, -92, 300, 44}, 14), white).fill(rectangle({-142, -124, 86, 40}, 20), painted(cream));
    whole.fill(rectangle({-150, -52, 304, 28}, 6), painted(wood))
        .fill(rectangle({-72, -110, 222, 72}, 20), painted(quilt));
    whole.fill(rectangle({-76, -112, 38, 76}, 16), lighter(quilt, 0.6));
    for (const Point at : {Point{-6, -84}, {36, -62}, {74, -86}, {114, -64}})
        whole.fill(star(at, 11, 5.5, 5, 2), lighter(yellow, 0.5));
    return whole.fill(rectangle({144, -122, 24, 122}, 12), painted(wood));
}

Drawing bedsideLamp()
{
    // The glow is painted first, so that it shines from behind the lamp and the cupboard.
    Drawing whole = glow(130, lighter(yellow, 0.6).withAlpha(0.8)).moved(0, -150);
    // At three quarters the cupboard is 84 high. The board from -92 to -81 covers its top edge and
    // carries the lamp.
    whole.add(cupboard(lighter(wood, 0.15)).scaled(0.75)).fill(rectangle({-55, -92, 110, 11}, 5), wood);
    whole.fill(ellipse({0, -110}, 15, 19), painted(lighter(pink)));
    return whole.fill(polygon({{-22, -176}, {22, -176}, {38, -126}, {-38, -126}}, 7), painted(lighter(yellow, 0.4)));
}

} // namespace

void kitchen(Panorama& scene)
{
    wallpaper(scene, Colour::rgb(0xFFE9BE), Drawing{}.fill(circle({}, 5), white.withAlpha(0.6)));
    scene.band(-52, 40, lighter(teal, 0.8));
    // Tiles are 25 high and 28 apart, which leaves joints of 3. The middle row is shifted by 24,
    // half a tile and its joint.
    for (int row = 0; row < 3; ++row)
        scene.row(Drawing{}.fill(rectangle({row % 2 * 24.0, 0, 45, 25}, 4), white.withAlpha(0.7)), 32, -49 + row * 28);
    floorboards(scene, lighter(wood, 0.42));
    scene.row(cupboard(lighter(teal, 0.52)), 12, groundLine);
    // The worktop follows the cupboards but comes before the cooker, which reaches from 26 to 152
    // and so interrupts it.
    scene.band(28, 42, painted(lighter(wood, 0.25)));
    scene.put(window(lighter(red, 0.42)), 0, -172, 1.08);
    scene.put(shelf(210), -300, -160);
    // Every second bright colour: red, yellow and green. The middle jar is a little larger.
    for (int i = 0; i < 3; ++i)
        scene.put(jar(lighter(bright(i * 2), 0.25)), -362 + i * 50, -160, i == 1 ? 1.1 : 0.92);
    scene.put(pottedPlant(lighter(orange, 0.3)), -218, -160, 0.62);
    scene.put(utensils(), 290, -200);
    scene.put(cooker(), 384, 152);
    scene.put(fridge(), -570, 156, 1.08);
    scene.put(pottedPlant(lighter(blue, 0.4)), -385, 29, 0.9);
    scene.put(shelf(170), 610, -150);
    scene.put(books(), 585, -150);
    scene.put(jar(lighter(lime)), 660, -150, 0.9);
}

void playroom(Panorama& scene)
{
    wallpaper(scene, Colour::rgb(0xC4ECF2), cloud().tinted(white).faded(0.5).scaled(0.15));
    // Reaches 2 below the top of the skirting, as do the stripes that follow. The floorboards then
    // cover the surplus, so no wallpaper shows between them.
    scene.band(50, skirting + 2, lighter(yellow, 0.68));
    scene.row(Drawing{}.fill(rectangle({0, 0, 24, 80}), white.withAlpha(0.4)), 32, 50);
    // Covers the upper edge of the panelling and its stripes, which begin at 50.
    scene.band(44, 53, white);
    floorboards(scene, lighter(wood, 0.4));
    scene.put(rug(lighter(pink, 0.55)), 0, 240);
    scene.row(bunting(384), 4, -318);
    scene.put(window(lighter(orange, 0.4)), -290, -108, 1);
    scene.put(shelf(200), 300, -90);
    scene.put(books(), 268, -90);
    scene.put(pottedPlant(lighter(pink, 0.3)), 358, -90, 0.7);
    scene.put(framedPicture(rainbow()), 30, -160);
    scene.put(framedPicture(planet(purple, true)), -610, -120);
    scene.put(playTent(), 570, 182, 1.05);
    scene.put(toyBlocks(), -385, 186, 0.9);
    scene.put(pottedPlant(lighter(purple, 0.4)), -640, 180, 1.7);
}

void bedroom(Panorama& scene)
{
    wallpaper(scene, Colour::rgb(0xBDB6EE), Drawing{}.fill(star({}, 9, 4.5, 5, 1.5), white.withAlpha(0.35)));
    floorboards(scene, Colour::rgb(0xDDB9A6));
    scene.put(rug(lighter(teal, 0.5)), -40, 246, 0.95);
    scene.put(window(lighter(pink, 0.4), true), -30, -140, 1.15);
    scene.put(framedPicture(planet(orange, true)), 330, -130);
    // Mirrored, so that the pillow is on the right.
    scene.put(bed(), 430, 182, -1.05);
    scene.put(bedsideLamp(), -360, 172, 1);
    scene.put(shelf(190), -590, -100);
    scene.put(books(), -610, -100);
    // Less than half size, to fit on the shelf beside the books.
    scene.put(toyBlocks(), -530, -100, 0.45);
    scene.put(pottedPlant(lighter(yellow, 0.3)), -620, 178, 1.4);
}

} // namespace zunto::content::kit::places
