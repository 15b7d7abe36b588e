/*
 * Draws the plants, from trees and flowers to sea growth and two vegetables, each as a Drawing
 * built from back to front. Those that grow from the ground have their foot at the origin, so
 * scenes can place, mirror and scale them there. Shared parts keep them alike: clump makes the
 * foliage of trees and bushes, berry makes fruit and flower hearts, and stem carries both flowers.
 * Colours are derived from the one passed in by lightening and darkening, so a plant can be
 * recoloured as a whole.
 */
#include "content/kit/plants.h"

#include "content/kit/shading.h"

#include <cmath>
#include <fmt/format.h>

namespace zunto::content::kit {
namespace {

using namespace palette;

constexpr Colour stalk = Colour::rgb(0x5DB765);

/// A round clump of leaves.
Drawing clump(Point centre, double radiusX, double radiusY, int lobes, Colour colour)
{
    // Gives a point on the clump's edge, counted in lobes: with 8 lobes, lobe 1 is 45 degrees
    // round. Adding centre.x as degrees turns each clump differently, so neighbours do not look
    // like copies. The swell is applied on a unit circle and then stretched to the two radii.
    const auto edge = [&](double lobe, double swell) {
        const Point unit = polar({}, swell, lobe * 360 / lobes + centre.x);
        return centre + Point{unit.x * radiusX, unit.y * radiusY};
    };
    Path outline;
    outline.moveTo(edge(0, 0.9));
    // Each lobe runs between two notches at 0.9 of the radius and is pulled outwards by control
    // points at 1.14. The last one ends a full turn on, at the starting point. The count must be
    // above zero, since edge divides by it.
    for (int i = 0; i < lobes; ++i)
        outline.cubicTo(edge(i + 0.1, 1.14), edge(i + 0.9, 1.14), edge(i + 1, 0.9));
    return Drawing{}.fill(outline.close(), linear(lighter(colour, 0.24), darker(colour, 0.07), {0.3, 0}, {0.6, 1}));
}

Drawing berry(Point at, double radius, Colour colour)
{
    Drawing fruit;
    fruit.fill(circle(at, radius), radial(lighter(colour, 0.35), colour, {0.35, 0.3}, 0.6));
    // The highlight sits up and to the left and scales with the fruit: for radius 10 it is moved
    // by 3.5 each way and has radius 2.2.
    return fruit.fill(circle(at - Point{radius, radius} * 0.35, radius * 0.22), white.withAlpha(0.8));
}

Drawing stem()
{
    Drawing green;
    green.stroke(svgPath("M0 0Q-4-24 0-48"), stalk, 4);
    // A leaf has its base at the origin, so it is scaled and turned there first and moved onto the
    // stalk last. Moving it earlier would swing the base away from the stalk.
    return green.add(leaf(stalk).scaled(0.28).rotated(52).moved(-1, -6))
        .add(leaf(stalk).scaled(0.24).rotated(-52).moved(-2, -12));
}

} // namespace

Drawing tree(Colour leaves)
{
    Drawing whole = groundShadow(170).faded(0.6);
    whole.fill(
        svgPath(
            "M-30 2Q-15-10-14-60Q-14-100-44-140L-30-148Q-10-126-2-108Q8-134 30-156L42-146Q16-108 16-62Q16-10 32 2Q0 8-30 2Z"),
        linear(lighter(bark, 0.12), darker(bark, 0.16), {0.25, 0}, {0.75, 0}));
    whole.stroke(svgPath("M-3-22Q-5-40-2-56M6-66V-80"), darker(bark, 0.3).withAlpha(0.5), 2.5);
    // The broad dark clump lies at the back and the lightest goes on top, which gives the crown
    // its depth. All of them come after the trunk and hide its forked ends.
    whole.add(clump({0, -196}, 112, 74, 11, darker(leaves, 0.14)));
    whole.add(clump({-62, -180}, 60, 50, 7, leaves)).add(clump({64, -184}, 58, 50, 7, darker(leaves, 0.04)));
    whole.add(clump({-4, -238}, 76, 60, 8, lighter(leaves, 0.06)));
    for (const Point at : {Point{-36, -256}, {16, -232}, {-78, -184}, {70, -190}, {-44, -164}, {24, -268}})
        whole.stroke(arc(at, 8, 25, 155), darker(leaves, 0.2).withAlpha(0.45), 3);
    return whole;
}

Drawing fruitTree(Colour fruit, Colour leaves)
{
    Drawing whole = tree(leaves);
    for (const Point at : {Point{-46, -226}, {40, -248}, {-90, -166}, {88, -170}, {-4, -196}, {46, -166}, {-10, -270}})
        whole.add(berry(at, 10, fruit));
    return whole;
}

Drawing pine(Colour needles, bool snowy)
{
    const Path bough = svgPath(
        "M0-116Q6-116 10-108Q42-48 84-14Q92-2 74 2Q58 12 38 4Q20 16 0 7Q-20 16-38 4Q-58 12-74 2Q-92-2-84-14Q-42-48-10-108Q-6-116 0-116Z");
    const Path snow = svgPath(
        "M0-118Q7-118 11-109Q28-78 48-52Q40-38 26-50Q14-30 0-46Q-14-30-26-50Q-40-38-48-52Q-28-78-11-109Q-7-118 0-118Z");
    Drawing whole;
    whole.fill(rectangle({-12, -44, 24, 46}, 5), darker(bark, 0.1));
    // Tiers go in from the bottom up, each overlapping the one below. Widths are 1, 0.8 and 0.6,
    // heights 1, 0.9 and 0.8, with origins at y -38, -102 and -166.
    for (int tier = 0; tier < 3; ++tier) {
        const Colour colour = lighter(needles, tier * 0.07);
        Drawing layer;
        layer.fill(bough, linear(lighter(colour, 0.16), darker(colour, 0.12), {0.2, 0.3}, {0.8, 1}));
        // On the two lower tiers the snow is widened and dropped by 22, because the tier above
        // covers their tips. The top tier has nothing over it and keeps its snow at the peak.
        if (snowy)
            layer.add(Drawing{}
                          .fill(snow, linear(white, lighter(sky, 0.85)))
                          .scaled(tier == 2 ? 1 : 1.35, 1)
                          .moved(0, tier == 2 ? 0 : 22));
        whole.add(layer.scaled(1 - tier * 0.2, 1 - tier * 0.1).moved(0, -38 - tier * 64));
    }
    return whole;
}

Drawing palm()
{
    const Path trunk = svgPath("M-20 2C-16-100 4-190 42-262L58-254C28-184 16-100 20 2Q0 8-20 2Z");
    Drawing rings;
    // The rings are wider than the trunk at every height, so they follow its lean without being
    // fitted to it. Clipping them to the trunk's outline trims the ends.
    for (double y = -24; y > -250; y -= 28)
        rings.stroke(curve({{-30, y - 8}, {14, y + 3}, {70, y}}), darker(wood, 0.22), 3);
    Drawing whole = groundShadow(130).faded(0.6);
    whole.fill(trunk, linear(lighter(wood, 0.15), darker(wood, 0.1), {0, 0}, {1, 0})).add(rings.clipped(trunk));

    const Path frond = svgPath("M0 0C30-52 104-54 146 12L120-2 116 8 94-10 86 2 66-12 56 0 40-10Q20-2 0 0Z");
    const Point crown{50, -258};
    // Three fronds become six by mirroring. The mirroring has to happen around the frond's own
    // base, before the shared tilt of 8 and the move to the crown, which is the middle of the
    // trunk's top edge. The nuts come last and cover the join.
    for (const auto& [angle, shade] : {std::pair{-52.0, 0.12}, {30, 0.16}, {-10, 0}})
        whole.add(bothSides(Drawing{}
                                .fill(frond, linear(lighter(leafGreen, 0.15), darker(leafGreen, shade + 0.08)))
                                .rotated(angle)
                                .scaled(angle < -20 ? 0.8 : 1))
                      .rotated(8)
                      .moved(crown));
    return whole.add(berry(crown + Point{-13, 12}, 13, brown)).add(berry(crown + Point{11, 16}, 13, brown));
}

Drawing bush(Colour leaves, Colour berries)
{
    Drawing whole = groundShadow(200).faded(0.5);
    whole.add(clump({0, -46}, 54, 40, 8, darker(leaves, 0.08)));
    whole.add(clump({-48, -27}, 42, 29, 7, leaves)).add(clump({50, -26}, 40, 28, 7, leaves));
    whole.add(clump({2, -20}, 40, 23, 7, lighter(leaves, 0.08)));
    // A fully transparent berry colour means a bush without berries.
    if (berries.alpha > 0)
        for (const Point at : {Point{-56, -32}, {-18, -60}, {24, -54}, {58, -28}, {-4, -22}})
            whole.add(berry(at, 6, berries));
    return whole;
}

Drawing flower(Colour petals)
{
    constexpr Point heart{0, -52};
    Drawing whole = stem();
    // Six petals sit 60 degrees apart, each turned by its own angle so that its longer axis points
    // away from the heart.
    for (int i = 0; i < 6; ++i)
        whole.fill(ellipse(polar(heart, 11, i * 60 + 30), 9, 7, i * 60 + 30), linear(lighter(petals, 0.3), petals));
    // Yellow petals get an orange heart, as a yellow one would not stand out.
    return whole.add(berry(heart, 6.5, petals == yellow ? orange : yellow));
}

Drawing tulip(Colour petals)
{
    Drawing whole = stem();
    // This darker oval reaches y -72, above the dip at -56 in the front petals, so it shows there
    // as the inside of the cup.
    whole.fill(ellipse({0, -58}, 8, 14), darker(petals, 0.15));
    return whole.fill(svgPath("M-14-68Q-4-66 0-56Q4-66 14-68C18-50 10-41 0-41C-10-41-18-50-14-68Z"),
                      linear(lighter(petals), petals));
}

Drawing grassTuft(Colour blades)
{
    return Drawing{}.fill(svgPath("M-11 0Q-12-12-21-20Q-8-17-4-6Q-5-20 1-31Q6-18 4-6Q10-18 21-21Q12-12 11 0Z"),
                          linear(blades, darker(blades, 0.12)));
}

Drawing mushroom(Colour cap)
{
    Drawing whole;
    whole.fill(svgPath("M-7-26H7Q8-12 11-4Q10 1 0 1Q-10 1-11-4Q-8-12-7-26Z"), linear(sand, cream));
    whole.fill(svgPath("M-27-26C-26-58 26-58 27-26Q26-19 0-19Q-26-19-27-26Z"), linear(lighter(cap), cap));
    return whole.fill(circle({-12, -33}, 5), cream).fill(circle({4, -41}, 4), cream).fill(circle({15, -29}, 4), cream);
}

Drawing leaf(Colour colour)
{
    Drawing blade;
    blade.fill(svgPath("M0 0C-34-24-28-70 0-100C28-70 34-24 0 0Z"), linear(lighter(colour, 0.2), darker(colour, 0.08)));
    return blade.stroke(svgPath("M0-4V-80M0-26-13-40M0-26 13-40M0-48-11-61M0-48 11-61"), lighter(colour, 0.4), 1.8);
}

Drawing fern(Colour colour)
{
    Drawing fan;
    // Outer leaves go in first and the upright one last, on top. At 68 degrees a leaf is darkened
    // by 0.136 and has 0.94 of its height; the middle one keeps its colour and has 1.2.
    for (const double angle : {-68, 68, -36, 36, 0})
        fan.add(leaf(darker(colour, std::abs(angle) / 500)).scaled(0.85, 1.2 - std::abs(angle) / 260).rotated(angle));
    return fan;
}

Drawing seaweed(Colour colour)
{
    const Path ribbon = svgPath("M-6 0C-26-40 6-62-12-102C-26-136-8-170 6-200C4-166 24-144 14-108C32-62 0-44 8 0Z");
    const auto strand = [&](Colour shade) { return Drawing{}.fill(ribbon, linear(lighter(shade, 0.3), shade)); };
    // Two shorter, darker copies of the same ribbon, one of them mirrored, lean out behind the
    // full-size strand, which is added last.
    Drawing weed = strand(darker(colour, 0.12)).scaled(-0.9, 0.7).rotated(-16).moved(-10, 0);
    return weed.add(strand(darker(colour, 0.06)).scaled(0.9, 0.58).rotated(20).moved(10, 0)).add(strand(colour));
}

Drawing coral(Colour colour)
{
    // The branches form one path so that a single stroke joins them smoothly and one gradient runs
    // across the whole coral, not afresh on each branch.
    const Path branches = svgPath("M0-6V-50Q-2-80 4-110M0-28Q-40-30-44-80M-34-44Q-58-46-64-56M0-40Q38-44 40-92"
                                  "M32-58Q56-58 62-72M0-70Q-18-76-20-98");
    Drawing whole;
    whole.stroke(branches, linear(lighter(colour, 0.35), colour), 16);
    for (const Point at : {Point{2, -100}, {-42, -68}, {38, -80}, {0, -54}, {-22, -33}, {20, -47}})
        whole.fill(circle(at, 2.6), white.withAlpha(0.55));
    return whole;
}

/// A ridged green pod with its stalk, lying across.
Drawing okra()
{
    Drawing pod;
    const Path body = svgPath("M-90 8C-60-34 20-46 84-30Q100-24 92-10C40 20-30 40-84 26Q-96 20-90 8Z");
    pod.fill(body, painted(lighter(green, 0.1)), darker(green, 0.35), 4);
    for (const double y : {-10.0, 6.0})
        pod.stroke(svgPath(fmt::format("M-80 {}Q0 {} 86 {}", y + 12, y - 20, y - 20)), darker(green, 0.2), 3);
    pod.fill(svgPath("M84-30Q108-44 118-38Q112-24 92-10Z"), painted(lighter(lime, 0.1)), darker(green, 0.35), 3);
    pod.fill(ellipse({-30, -10}, 26, 6, -14), white.withAlpha(0.35));
    return pod;
}

/// A globe of overlapping pointed scales, on a short stalk.
Drawing artichoke()
{
    Drawing bud;
    bud.fill(rectangle(Rect::centred({0, 84}, 28, 44), 8), painted(lighter(green, 0.05)), darker(green, 0.4), 4);
    const Colour scales = mix(green, grey, 0.25);
    // From the top row down, so that each row lies over the tips of the one above.
    constexpr std::array<std::pair<double, int>, 4> rows{{{-58, 2}, {-26, 3}, {8, 4}, {40, 3}}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto [y, count] = rows[row];
        // Rows are widest near the middle of the bud: the spreads are 102, 132, 138 and 108.
        const double spread = 150 - std::abs(double(row) - 1.6) * 30;
        for (int k = 0; k < count; ++k) {
            // Spaces the scales evenly about the centre: four over 138 stand at -69, -23, 23 and
            // 69. A row of one is handled apart, as count - 1 would be a division by zero.
            const double x = count == 1 ? 0 : (k - (count - 1) / 2.0) * spread / (count - 1);
            const Path scale =
                svgPath(fmt::format("M{} {}Q{} {} {} {}Q{} {} {} {}Q{} {} {} {}Z", x - 36, y + 22, x - 34, y - 20, x,
                                    y - 44, x + 34, y - 20, x + 36, y + 22, x, y + 34, x - 36, y + 22));
            bud.fill(scale, painted(lighter(scales, 0.08 * double(row))), mix(darker(scales, 0.45), purple, 0.3), 3.5);
        }
    }
    bud.fill(ellipse({-24, -44}, 12, 6, -20), white.withAlpha(0.3));
    return bud;
}

} // namespace zunto::content::kit
