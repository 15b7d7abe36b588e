/*
 * Makes the monsters that the acting code sets in motion. monster() picks a row by kind and fills
 * in the colour, shoulder and mouth; the row's function then adds horns, ears or stalks, sets the
 * eyes and ends with addTrunk, which covers the roots of what came before. Eyes are kept as
 * centres and radii and the arm as a separate drawing, so they can be animated apart from the
 * body. eyeWhites and pupil turn those eyes into drawings.
 */
#include "content/kit/face.h"
#include "content/kit/monsters.h"
#include "content/kit/shading.h"

#include <cmath>

namespace zunto::content::kit {
namespace {

using namespace palette;

/// An upright oval with a coat of soft tufts.
Path shaggy(Point centre, double radiusX, double radiusY, int tufts)
{
    // Turns a position counted in tufts into a point, clockwise from the top: tuft 11 of 22 is 11
    // * 360 / 22 - 90 = 90 degrees, the bottom. The pear factor runs from about 0.9 at the top to
    // 1.1 at the bottom and widens the lower half.
    const auto edge = [&](double tuft, double swell) {
        const Point unit = polar({}, swell, tuft * 360 / tufts - 90);
        const double pear = 1 + 0.1 * unit.y;
        return centre + Point{unit.x * radiusX * pear, unit.y * radiusY};
    };
    Path coat;
    coat.moveTo(edge(0, 1));
    // A tuft begins and ends on the oval itself, with its controls 9 percent outside. Neighbours
    // share an end point, which makes the notch between them.
    for (int i = 0; i < tufts; ++i)
        coat.cubicTo(edge(i + 0.15, 1.09), edge(i + 0.85, 1.09), edge(i + 1, 1));
    return coat.close();
}

Drawing horn(Colour colour)
{
    const Path outline = svgPath("M-24 12C-18-14-8-36 14-62Q20-67 22-58C28-32 28-8 22 16Z");
    Drawing bands;
    bands.stroke(svgPath("M-20-14Q4-2 32-10M-8-38Q10-28 30-34"), darker(colour, 0.2), 7);
    return shaded(outline, colour).add(bands.clipped(outline));
}

Drawing feeler(Point from, Point to, Colour stalk, double thickness)
{
    // The middle point is pulled back by a fifth of the sideways reach, so the stalk rises first
    // and then leans out. From x = 30 to 68 it moves from 49 to 41.4; with both ends at the same x
    // the line is straight.
    return Drawing{}.stroke(curve({from, mix(from, to, 0.5) - Point{(to.x - from.x) * 0.2, 0}, to}), stalk, thickness);
}

/// Puts feet under a trunk and gives it its belly, spots and cheeks.
void addTrunk(Monster& who, const Path& trunk)
{
    const Colour colour = who.colour;
    Drawing foot =
        shaded(svgPath("M26-60H92C94-40 112-32 112-14C112 2 88 2 66 2C42 2 24 2 24-18Z"), darker(colour, 0.14));
    for (const double x : {54, 76, 97})
        foot.fill(ellipse({x, -5}, 8, 7), cream);

    Drawing skin;
    // The belly reaches 22 below the ground and the spots have the same places for every shape, so
    // the skin relies on being clipped to the trunk it is given.
    skin.fill(ellipse({0, -40}, 88, 62), linear(lighter(colour, 0.6), lighter(colour, 0.35)));
    for (const auto& [at, radius] : {std::pair{Point{-112, -92}, 12.0},
                                     {{-96, -64}, 7},
                                     {{-124, -120}, 6},
                                     {{112, -84}, 10},
                                     {{122, -114}, 7},
                                     {{96, -246}, 9},
                                     {{112, -222}, 5}})
        skin.fill(circle(at, radius), darker(colour, 0.3).withAlpha(0.4));
    skin.add(bothSides(cheek(27).moved(96, who.mouth.y - 6)));

    // Must follow the parts that grow out of the trunk, since it paints over their roots. It also
    // covers the tops of the feet.
    who.body.add(bothSides(foot)).add(shaded(trunk, colour)).add(skin.clipped(trunk));
}

/// Soft and shaggy, with two horns.
void shapeHorned(Monster& who)
{
    who.body = bothSides(horn(lighter(yellow, 0.35)).rotated(20).moved(76, -306));
    who.eyes = {{{-46, -232}, 39}, {{46, -232}, 39}};
    addTrunk(who, shaggy({0, -178}, 134, 144, 22));
}

/// A pear with two bobbles on feelers.
void shapePear(Monster& who)
{
    Drawing aerial = feeler({30, -310}, {68, -360}, darker(who.colour, 0.15), 9);
    who.body = bothSides(aerial.add(glossy(circle({70, -362}, 17), pink)));
    who.eyes = {{{-42, -238}, 42}, {{46, -232}, 35}};
    addTrunk(who, svgPath("M0-326C72-326 104-276 116-222C126-180 150-150 150-104C150-44 84-26 0-26"
                          "C-84-26-150-44-150-104C-150-150-126-180-116-222C-104-276-72-326 0-326Z"));
}

/// A dumpling with three eyes on stalks.
void shapeStalked(Monster& who)
{
    // The middle eye comes last, so its stalk and socket lie in front of the other two. Stalks
    // start at -220, inside a trunk whose top is at -258, and the trunk drawn afterwards hides
    // their lower ends.
    who.eyes = {{{-82, -300}, 32}, {{82, -300}, 32}, {{0, -332}, 38}};
    for (const Monster::Eye& eye : who.eyes) {
        who.body.add(feeler({eye.centre.x * 0.6, -220}, eye.centre, who.colour, 26));
        who.body.add(shaded(circle(eye.centre, eye.radius + 9), who.colour));
    }
    addTrunk(who,
             svgPath("M0-258C92-258 148-204 148-126C148-50 92-26 0-26C-92-26-148-50-148-126C-148-204-92-258 0-258Z"));
}

/// An egg with one great eye and a crest.
void shapeOneEyed(Monster& who)
{
    // From the outside in, so that the middle spike overlaps its neighbours. Spikes get shorter
    // outwards: 60 at the centre, 60 - 44 * 0.3 = 46.8 at the ends. Turning about a point inside
    // the head fans them along the crown.
    for (const double angle : {-44, 44, -22, 22, 0}) {
        const Drawing spike = shaded(polygon({{-30, 10}, {0, -60 + std::abs(angle) * 0.3}, {30, 10}}, 14), orange);
        who.body.add(spike.moved(0, -326).rotated(angle, {0, -200}));
    }
    who.eyes = {{{0, -244}, 56}};
    addTrunk(who,
             svgPath("M0-334C86-334 140-240 140-148C140-62 88-26 0-26C-88-26-140-62-140-148C-140-240-86-334 0-334Z"));
}

/// A cushion with round ears and a quiff.
void shapeSquare(Monster& who)
{
    Drawing ear = shaded(circle({104, -312}, 42), who.colour);
    who.body = bothSides(ear.fill(circle({106, -314}, 24), pale(yellow)));
    for (const double angle : {-30, 30, 0})
        who.body.add(shaded(ellipse({0, -340}, 13, 34), darker(who.colour, 0.25)).rotated(angle, {0, -300}));
    who.eyes = {{{-52, -234}, 38}, {{52, -234}, 38}};
    addTrunk(
        who,
        svgPath("M0-320C110-320 136-300 138-180C140-50 124-26 0-26C-124-26-140-50-138-180C-136-300-110-320 0-320Z"));
}

/// A fluffy ball with long ears and one horn.
void shapeFluffy(Monster& who)
{
    Drawing ear = shaded(ellipse({0, -44}, 28, 58), who.colour);
    ear.fill(ellipse({0, -46}, 14, 38), pale(pink));
    // The ear is turned about its own root before it is moved into place; the other order would
    // swing it round the ground point.
    who.body = bothSides(ear.rotated(42).moved(82, -268)).add(horn(lighter(teal)).rotated(-12).moved(0, -312));
    who.eyes = {{{-48, -226}, 40}, {{48, -226}, 40}};
    addTrunk(who, shaggy({0, -170}, 138, 136, 13));
}

struct Kind {
    Colour colour;
    void (*shape)(Monster&);
};

constexpr std::array<Kind, monsterKinds> kinds{{{purple, shapeHorned},
                                                {lime, shapePear},
                                                {orange, shapeStalked},
                                                {teal, shapeOneEyed},
                                                {blue, shapeSquare},
                                                {pink, shapeFluffy}}};

// Any number gives a kind: 7 is the same as 1. Negative numbers wrap round as unsigned, so -1 is
// not simply the last row.
const Kind& kindOf(int kind)
{
    return kinds[unsigned(kind) % kinds.size()];
}

} // namespace

Monster monster(int kind)
{
    return monster(kind, kindOf(kind).colour);
}

Monster monster(int kind, Colour colour)
{
    // The mouth has to be set before the shape function runs, because addTrunk places the cheeks
    // by it.
    Monster who{.colour = colour, .shoulder = {120, -156}, .mouth = {0, -170}};
    kindOf(kind).shape(who);
    who.arm = shaded(svgPath("M-20 0C-20-24 20-24 20 0L22 58C38 60 40 78 26 82C32 100 14 108 6 96"
                             "C0 110-18 106-16 92C-34 94-34 74-22 64Z"),
                     darker(colour, 0.1));
    return who;
}

// Reads only the eyes and the colour, so a Monster with nothing else filled in will do.
Drawing eyeWhites(const Monster& monster)
{
    Drawing whites;
    for (const auto& [centre, radius] : monster.eyes)
        whites.fill(circle(centre, radius), radial({{0.7F, white}, {1, Colour::rgb(0xDDE0F4)}}, {0.5, 0.56}, 0.56),
                    darker(monster.colour, 0.3), 3);
    return whites;
}

Drawing pupil(const Monster::Eye& eye)
{
    return glossyEye(eye.radius * 0.56).moved(0, eye.radius * 0.28);
}

} // namespace zunto::content::kit
