/*
 * Draws the picture for a numbered panel as two drawings: the main creature or thing, and what
 * goes with it, which may be empty. The switch at the end holds the whole catalogue, and the
 * helpers above it supply what a plain library picture can't. Some recolour, clip or add to a
 * library picture, placing details by fractions of its bounds; others draw from shapes at a fixed
 * design size and scale the result. Positions in the switch are tuned by eye to these sizes, so a
 * new size usually needs new offsets.
 */
#include "content/puzzles/scuba_pictures.h"

#include "content/kit/face.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/kit/shapes.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"

#include <cmath>
#include <numbers>

namespace zunto::content {
namespace {

using namespace palette;

// The turn comes before the move, so x and y shift the picture by just that much whatever the
// angle.
Drawing word(std::string_view name, double size, double x = 0, double y = 0, double turn = 0)
{
    Drawing drawn = picture(name, size);
    if (turn != 0)
        drawn = drawn.rotated(turn);
    return drawn.moved(x, y);
}

Drawing coloured(std::string_view name, double size, Colour to)
{
    return recoloured(picture(name, size), to);
}

/// A picture of a thing that faces left, with a second colour for what lies behind its middle (tail and back fins).
Drawing twoTone(std::string_view name, double size, Colour body, Colour tail)
{
    const Drawing whole = coloured(name, size, body);
    const Rect box = whole.bounds();
    // Starts at 62% of the width and runs past the right edge, with 10 to spare above and below,
    // so no outline is cut off there. For a box from -125 to 125 it reaches from 30 to 155.
    const Rect back{box.x + box.width * 0.62, box.y - 10, box.width * 0.5, box.height + 20};
    // The second copy has the same name and size, so its clipped part lies exactly over the first.
    return Drawing{whole}.add(coloured(name, size, tail).clipped(rectangle(back)));
}

/// Stripes across a picture, within its own shape.
Drawing striped(const Drawing& drawing, Colour stripe, double every, double width)
{
    const Rect box = drawing.bounds();
    Drawing stripes;
    // The first stripe starts half a step in. A box 250 wide with a step of 46 gets stripes at 23,
    // 69, 115, 161 and 207. The step must be above zero, or the loop would not end.
    for (double x = box.x + every / 2; x < box.right(); x += every)
        stripes.fill(
            polygon({{x, box.y}, {x + width, box.y}, {x + width - 14, box.bottom()}, {x - 14, box.bottom()}}, 4),
            stripe);
    // The stripes overrun the box and lean 14 to the left at the bottom; clipping to the contour
    // keeps them on the body.
    return Drawing{drawing}.add(stripes.clipped(contour(drawing)));
}

Drawing cowboyHat(double width)
{
    // The paths are drawn for a brim 200 wide, so a width of 140 scales everything, outlines
    // included, by 0.7.
    const double s = width / 200;
    const Colour felt = Colour::rgb(0xB9773F);
    Drawing hat;
    hat.fill(svgPath("M-100 8C-96 -22 -70 2 -40 0L40 0C70 2 96 -22 100 8C80 32 -80 32 -100 8Z"), kit::painted(felt),
             darker(felt, 0.35), 4);
    // The crown goes over the brim, and the band then covers the crown's lower edge.
    hat.fill(svgPath("M-46 2C-52 -40 -40 -78 -18 -70C-6 -66 6 -66 18 -70C40 -78 52 -40 46 2Z"), kit::painted(felt),
             darker(felt, 0.35), 4);
    hat.fill(rectangle({-47, -14, 94, 14}, 4), Colour::rgb(0x6B3B1E));
    hat.fill(star({30, -7}, 9, 4), yellow);
    return hat.scaled(s);
}

Drawing tambourine(double side)
{
    // Sizes derive from the radius and nothing is scaled at the end, so the outlines stay equally
    // thick at any size.
    const double r = side / 2;
    Drawing drum;
    drum.fill(circle({}, r), kit::painted(Colour::rgb(0xE84E5B)), darker(red, 0.3), 4);
    drum.fill(circle({}, r * 0.78), linear(cream, lighter(sand, 0.3)));
    for (int k = 0; k < 6; ++k) {
        const double a = k * std::numbers::pi / 3;
        const Point at{std::cos(a) * r * 0.9, std::sin(a) * r * 0.9};
        // Each jingle is turned 90 degrees beyond its own angle, so its long side follows the rim:
        // the one at 60 degrees is turned by 150.
        drum.fill(ellipse(at, r * 0.16, r * 0.1, a * 180 / std::numbers::pi + 90), linear(white, grey),
                  darker(grey, 0.3), 2);
    }
    return drum;
}

Drawing pogoStick(double height)
{
    const double s = height / 260;
    Drawing pogo;
    pogo.fill(rectangle({-5, -130, 10, 250}, 5), linear(grey, darker(grey, 0.3)));
    pogo.fill(rectangle({-50, -120, 100, 14}, 7), kit::painted(red), darker(red, 0.3), 3);
    pogo.fill(rectangle({-30, 30, 60, 12}, 6), kit::painted(blue), darker(blue, 0.3), 3);
    std::vector<Point> spring;
    // Thirteen points alternate between -14 and 14 while going down by 5.5, from y 48 to 114, just
    // above the rubber foot at 122.
    for (int k = 0; k <= 12; ++k)
        spring.push_back({k % 2 ? 14.0 : -14.0, 48.0 + k * 5.5});
    pogo.stroke(line(spring), darker(grey, 0.35), 5);
    pogo.fill(circle({0, 122}, 9), ink);
    return pogo.scaled(s);
}

/// The diving-down flag's red and white, on a round body with wings: a ray that glides.
Drawing stingRay(double width, Colour back)
{
    const double s = width / 260;
    Drawing ray;
    // The tail is stroked first so that the body covers its root.
    ray.stroke(curve({{40, 10}, {90, 30}, {130, 10}, {160, 36}}), darker(back, 0.3), 7);
    ray.fill(svgPath("M-130 0C-90 -50 -40 -70 0 -66C40 -70 90 -50 130 0C90 20 50 50 0 62C-50 50 -90 20 -130 0Z"),
             kit::painted(back), darker(back, 0.3), 4);
    for (const Point at : {Point{-30, -10}, {10, -30}, {40, 0}, {-5, 22}, {-55, 12}})
        ray.fill(circle(at, 6), lighter(back, 0.45));
    ray.add(stillFace(kit::Mood::Laughing).scaled(0.8).moved(-2, -20));
    return ray.scaled(s);
}

/// A shark with a hammer for a head.
Drawing hammerhead(double size, Colour body)
{
    Drawing shark = coloured("shark", size, body);
    const Rect box = shark.bounds();
    // The head sits at a fraction of the shark's own box, 10% from the left and 31% down, so it
    // follows the picture at any size.
    const Point nose{box.x + box.width * 0.1, box.y + box.height * 0.31};
    const double w = size * 0.12;
    Drawing head;
    // At size 240 the bar is 43.2 wide and 120 high, and the eyes lie 45.6 above and below its
    // middle, inside its ends.
    head.fill(rectangle(Rect::centred(nose, w * 1.5, size * 0.5), w * 0.7), kit::painted(body), darker(body, 0.35), 3);
    for (const double dy : {-1.0, 1.0}) {
        const Point eye = nose + Point{0, dy * size * 0.19};
        // The pupil is shifted 1.5 to the left, the way the shark faces.
        head.fill(circle(eye, w * 0.42), white).fill(circle(eye + Point{-1.5, 0}, w * 0.24), ink);
    }
    return shark.add(head);
}

Drawing starfish(double size, Colour colour)
{
    Drawing drawn = kit::shape(kit::Form::Star, colour).fitted(size);
    // The spots are set out for a star of size 200 and spread with it: at 250 the top one moves
    // from (0, -60) to (0, -75).
    for (const Point at : {Point{0, -60}, {-52, -12}, {52, -12}, {-32, 50}, {32, 50}})
        drawn.fill(circle(at * (size / 200), size * 0.022), lighter(colour, 0.5));
    return drawn.add(stillFace(kit::Mood::Happy).scaled(size / 260).moved(0, size * 0.04));
}

Drawing submarine(double width, Colour hull)
{
    const double s = width / 280;
    Drawing sub;
    // Built from the top down, with each part covering the foot of the one before: periscope, then
    // tower, then hull.
    sub.fill(rectangle({-20, -110, 16, 50}, 6), kit::painted(darker(hull, 0.1)), darker(hull, 0.4), 3);
    sub.fill(rectangle({-20, -114, 46, 14}, 7), kit::painted(darker(hull, 0.1)), darker(hull, 0.4), 3);
    sub.fill(rectangle({-60, -80, 90, 40}, 16), kit::painted(hull), darker(hull, 0.35), 4);
    sub.fill(svgPath("M-120 40C-120 -20 -80 -50 0 -50C80 -50 120 -20 130 10L150 -20L156 70L132 44C110 80 70 92 0 92"
                     "C-80 92 -120 80 -120 40Z"),
             kit::painted(hull), darker(hull, 0.35), 4);
    for (const double x : {-70.0, 0.0, 70.0})
        sub.fill(circle({x, 20}, 24), linear(lighter(sky, 0.6), sky), darker(grey, 0.3), 6);
    return sub.scaled(s);
}

/// A submarine with a passenger at its middle window.
Drawing crewed(Colour hull, std::string_view passenger)
{
    Drawing sub = submarine(300, hull);
    // These numbers belong to the width of 300 above, which scales the middle window to about (0,
    // 21.4) with radius 25.7. Clipping at 23 keeps most of the rim visible around the passenger,
    // so a different width needs different numbers.
    const Drawing rider = word(passenger, 66, 0, 18).clipped(circle({0, 21}, 23));
    // The glint comes last, so that it lies on the glass in front of the passenger.
    return sub.add(rider).fill(ellipse({-8, 10}, 10, 5, -30), white.withAlpha(0.6));
}

Drawing seaHorse(double height, Colour colour)
{
    const double s = height / 260;
    Drawing horse;
    // One thick stroke makes the curled tail, and the body drawn next hides where it begins.
    horse.stroke(curve({{10, 40}, {30, 90}, {-10, 120}, {-30, 100}, {-14, 84}}), kit::painted(colour), 22);
    horse.fill(svgPath("M-30 -70C-10 -110 50 -100 50 -40C50 0 40 40 10 60C-20 40 -40 -20 -30 -70Z"),
               kit::painted(colour), darker(colour, 0.3), 4);
    horse.fill(svgPath("M-20 -100C-10 -130 30 -126 34 -96C40 -80 20 -70 0 -72L-60 -78C-70 -80 -70 -92 -60 -94Z"),
               kit::painted(colour), darker(colour, 0.3), 4);
    // Five ridges, at -40, -22, -4, 14 and 32.
    for (double y = -40; y < 40; y += 18)
        horse.stroke(curve({{0, y}, {20, y + 6}, {40, y}}), darker(colour, 0.15), 3);
    horse.fill(svgPath("M40 -60C70 -50 74 -10 46 0Z"), lighter(colour, 0.3), darker(colour, 0.3), 3);
    horse.fill(circle({4, -96}, 9), white).fill(circle({2, -96}, 5), ink);
    horse.fill(svgPath("M10 -126L18 -146L26 -124Z"), darker(colour, 0.15));
    return horse.scaled(s);
}

Drawing walrus(double size)
{
    const Colour hide = Colour::rgb(0xB07A57);
    // Every colour but the dark eyes and whiskers goes brown, keeping its lightness.
    Drawing animal = recoloured(picture("seal", size), [hide](Colour c) {
        const int light = (c.red + c.green + c.blue) / 3;
        // Below 80 a colour stays as it is. From there to 255 lightness maps onto 0 to 1 between
        // the dark and the light brown, so 150 gives 70 / 175 = 0.4. The original alpha is put
        // back afterwards, which keeps soft edges soft.
        return light < 80
                   ? c
                   : mix(darker(hide, 0.25), lighter(hide, 0.35), (light - 80) / 175.0).withAlpha(c.alpha / 255.0);
    });
    const Rect box = animal.bounds();
    // Tusks and whiskers all hang from this point, found as a fraction of the seal's box; another
    // base picture would need other fractions.
    const Point snout{box.x + box.width * 0.28, box.y + box.height * 0.26};
    for (const double dx : {-8.0, 10.0})
        animal.fill(svgPath("M-5 0L5 0L1 52Z").transformed(Matrix::translation(snout + Point{dx * 1.6, 8})), white,
                    darker(grey, 0.2), 2);
    // The height doubles towards the tip, so the whiskers fan out: -4 ends at -8 and 8 ends at 16.
    for (const double dy : {-4.0, 2.0, 8.0}) {
        animal.stroke(line({snout + Point{-10, dy}, snout + Point{-36, dy * 2}}), ink.withAlpha(0.6), 2);
        animal.stroke(line({snout + Point{10, dy}, snout + Point{30, dy * 2}}), ink.withAlpha(0.6), 2);
    }
    return animal;
}

Drawing glowing(const Drawing& drawing, Colour glow)
{
    const Rect box = drawing.bounds();
    Drawing lit;
    // The glow reaches 0.66 of the longer side and is fully clear at its edge, so no rim shows.
    // For a drawing 200 long that is 132, with the stars at 120.
    lit.fill(circle(box.centre(), std::max(box.width, box.height) * 0.66),
             radial({{0, white}, {0.4F, glow}, {0.7F, glow.withAlpha(0.5)}, {1, glow.withAlpha(0)}}));
    for (int k = 0; k < 8; ++k) {
        const double a = k * std::numbers::pi / 4;
        const Point at = box.centre() + Point{std::cos(a), std::sin(a)} * (std::max(box.width, box.height) * 0.6);
        lit.fill(star(at, 9, 3.5, 4), white);
    }
    // The drawing is added last, or the white centre of the glow would cover it.
    return lit.add(drawing);
}

Drawing bubbles(Point at, double size)
{
    Drawing drawn;
    // Offsets are written for a size of 20, and the size is the largest bubble's diameter. At 30
    // the second bubble lies at (21, -39) with radius 10.5.
    for (const auto& [dx, dy, r] : {std::tuple{0.0, 0.0, 1.0}, {14.0, -26.0, 0.7}, {-6.0, -48.0, 0.5}})
        drawn.fill(circle(at + Point{dx, dy} * (size / 20), r * size / 2), white.withAlpha(0.35), white.withAlpha(0.8),
                   2);
    return drawn;
}

Drawing eyebrows(Point between, double width)
{
    Drawing brows;
    // The inner ends lie lower than the outer ones, since y grows downwards, and this gives a
    // frown.
    brows.stroke(line({between + Point{-width, -8}, between + Point{-4, 4}}), ink, 6);
    brows.stroke(line({between + Point{4, 4}, between + Point{width, -8}}), ink, 6);
    return brows;
}

} // namespace

// The second drawing is left empty where the first says it all. Numbers without a case of their
// own, 50 as well as 0 or anything higher, get the sea horse, so no panel goes without a picture.
ScubaPicture scubaPicture(int panel)
{
    // Each picture is about 260 across. The creatures face left, so what they hold lies to the left.
    switch (panel) {
    case 1: return {word("shark", 250, 20, 10), word("ice cream", 110, -96, -30, -20)};
    case 2: return {word("crab", 240, 0, 30), word("crown", 120, 0, -86)};
    case 3: return {word("crocodile", 260, 0, 20), word("headphones", 120, -56, -38)};
    case 4: return {word("shark", 250, 10, 20), cowboyHat(140).rotated(-12).moved(-40, -56)};
    case 5: return {coloured("fish", 230, green).moved(16, 10), word("lipstick", 104, -100, 30, -30)};
    case 6: return {starfish(250, green), {}};
    case 7: return {hammerhead(240, grey).moved(20, 14), word("orange", 90, -96, 62)};
    case 8: return {word("octopus", 230, 20, 10), tambourine(104).moved(-96, 40)};
    case 9: return {twoTone("fish", 250, orange, red), {}};
    case 10: return {stingRay(260, Colour::rgb(0x8C7BD6)), {}};
    case 11: return {coloured("pufferfish", 240, purple), bubbles({-110, -50}, 30)};
    case 12:
        // The faded tent is joined to the seal as one backdrop, while the ball stays separate as
        // the second drawing.
        return {word("circus", 150, 64, -50).faded(0.9).add(word("seal", 200, -10, 50)), word("ball", 70, -98, -46)};
    case 13: return {word("shark", 240, 30, 16), word("saxophone", 120, -90, 20, 10)};
    case 14: return {word("treasure", 240, 0, 10), word("coin", 64, -90, 88).add(word("gem", 60, 96, 84))};
    case 15: return {word("turtle", 180, 0, -44), pogoStick(180).moved(0, 56)};
    case 16: return {coloured("oyster", 240, yellow), bubbles({90, -70}, 26)};
    case 17: return {twoTone("tropical fish", 230, blue, orange).moved(30, 0), word("saxophone", 110, -100, 26, 10)};
    case 18: return {coloured("fish", 230, pink).moved(10, 20), word("hat", 100, -40, -72, -10)};
    case 19: return {word("crab", 190, -40, -10), word("drum", 130, 70, 50)};
    case 20: return {word("crocodile", 240, 0, -10), word("skate", 80, -60, 80).add(word("skate", 80, 50, 80))};
    case 21: return {twoTone("pufferfish", 240, blue, yellow), {}};
    case 22:
        return {coloured("fish", 230, pink).moved(10, 20),
                word("bow", 90, -30, -60, -12).add(word("lipstick", 70, -110, 60, -30))};
    case 23: return {word("crocodile", 180, 10, 0), word("baby bottle", 80, -104, -10, -40)};
    case 24: return {twoTone("fish", 250, pink, yellow), {}};
    case 25: return {word("turtle", 200, 0, -24), word("skateboard", 220, 0, 80)};
    case 26: return {walrus(230).moved(24, 10), word("saxophone", 110, -100, 30, 10)};
    case 27: return {coloured("fish", 230, yellow).moved(20, 10), word("microphone", 100, -100, 10, -30)};
    case 28: return {glowing(coloured("fish", 200, Colour::rgb(0x6FF2E0)), Colour::rgb(0xB7FFF3)), {}};
    case 29: return {crewed(yellow, "cat"), bubbles({126, -86}, 24)};
    case 30: return {striped(coloured("fish", 250, orange), ink, 46, 16), {}};
    case 31: return {coloured("fish", 240, Colour::rgb(0xF7B500)), word("sparkles", 70, -100, -70)};
    case 32:
        // Two balloons share the second drawing, so they are joined into one.
        return {word("dolphin", 230, 20, 40), word("balloon", 90, -70, -70, -10).add(word("balloon", 90, 0, -90, 8))};
    case 33:
        return {coloured("fish", 230, yellow).moved(10, 20), coloured("hat", 100, green).rotated(-10).moved(-40, -72)};
    case 34: return {word("shark", 260), bubbles({-120, -60}, 26)};
    case 35: return {hammerhead(250, blue), bubbles({-120, -80}, 22)};
    case 36: return {coloured("jellyfish", 240, pink), {}};
    case 37: return {coloured("octopus", 240, pink), {}};
    case 38: return {crewed(purple, "tropical fish"), {}};
    case 39: return {coloured("shark", 250, pink), bubbles({-120, -60}, 24)};
    case 40: return {striped(coloured("tropical fish", 250, red), green, 56, 20), {}};
    case 41: return {word("lobster", 250), {}};
    case 42: return {twoTone("fish", 250, Colour::rgb(0xFA8072), red), {}};
    case 43: return {word("shell", 230), bubbles({100, -80}, 26)};
    case 44: {
        Drawing shark = coloured("shark", 250, Colour::rgb(0x55607A));
        // The box is taken before the eyebrows are added and places them by fractions of the shark
        // alone.
        const Rect box = shark.bounds();
        return {shark.add(eyebrows({box.x + box.width * 0.26, box.y + box.height * 0.36}, 26)), {}};
    }
    case 45: return {crewed(green, "crab"), bubbles({126, -86}, 24)};
    case 46: return {starfish(250, yellow), {}};
    case 47: return {coloured("eel", 250, Colour::rgb(0x7DC242)), {}};
    case 48: return {crewed(orange, "squirrel"), bubbles({126, -86}, 24)};
    case 49: return {word("whale", 260), {}};
    default: return {seaHorse(250, orange), bubbles({80, -90}, 24)};
    }
}

} // namespace zunto::content
