/*
 * Draws the dinosaur's head, its teeth and the tools that brush them, as parts for other content
 * to put together. dinosaur stacks the layers from back to front and hangs the caller's row of
 * teeth between the face and the gum line, so that the gum hides the roots. Clean and dirty teeth
 * share toothOutline, which hangs down from the origin, so one can take the place of the other.
 * toothbrush and brushIcon are both built on brushBody and put the paste at the same spot over the
 * bristles.
 */
#include "content/spelling/dinosaur.h"
#include "games/spelling/contract.h"

#include "content/kit/effects.h"
#include "content/kit/face.h"
#include "content/kit/hints.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"

#include <fmt/core.h>

namespace zunto::content {

namespace teeth = spelling::teeth;
namespace {

using namespace palette;

constexpr Colour skin = Colour::rgb(0x6CCB5F);
constexpr Colour crest = orange;
constexpr Colour gum = Colour::rgb(0xF58AA5);
constexpr Colour throat = Colour::rgb(0x7A1E3A);
constexpr Colour enamel = Colour::rgb(0xE4F1FA);
constexpr Rect head = Rect::centred({}, 760, 640);

Path mouthOutline()
{
    return svgPath("M-292 52Q0 30 292 52Q300 292 0 300Q-300 292 -292 52Z");
}

Drawing crestPlates()
{
    Drawing plates;
    // Seven plates on a parabola: the middle one peaks at -318 and the outer ones at -318 + 3 * 3
    // * 9 = -237. They are 88 wide and 70 apart, so they overlap, and the head that is drawn later
    // covers their feet.
    for (int i = -3; i <= 3; ++i) {
        const double x = i * 70;
        const double top = -318 + std::abs(i) * std::abs(i) * 9;
        plates.add(kit::shaded(polygon({{x - 44, top + 110}, {x, top}, {x + 44, top + 110}}, 16), crest));
    }
    return plates;
}

Drawing headShape()
{
    const Path outline = blob({{-200, 322},
                               {-344, 286},
                               {-362, 120},
                               {-330, -100},
                               {-240, -232},
                               {-90, -268},
                               {90, -268},
                               {240, -232},
                               {330, -100},
                               {362, 120},
                               {344, 286},
                               {200, 322}});
    Drawing shape = kit::shaded(outline, skin);
    // The first entry spells out its type, a point and a double, and the braces after it take that
    // type.
    for (const auto& [at, radius] : {std::pair{Point{-250, -190}, 26.0},
                                     {{-292, -120}, 16},
                                     {{262, -200}, 22},
                                     {{300, -128}, 14},
                                     {{-10, -222}, 18},
                                     {{40, -200}, 12}})
        shape.fill(circle(at, radius), lighter(skin, 0.35));
    return shape;
}

Drawing snout()
{
    Drawing snout;
    for (const double side : {-1, 1}) {
        snout.fill(ellipse({side * 44, -30}, 15, 10, side * 20), darker(skin, 0.5));
        snout.add(kit::cheek(36).moved(side * 250, 0));
        // The arcs mirror each other about 270 degrees: 205 to 265 on the left, 275 to 335 on the
        // right.
        snout.stroke(arc({side * 140, -212}, 70, side < 0 ? 205 : 275, side < 0 ? 265 : 335), darker(skin, 0.35), 12);
    }
    return snout;
}

Drawing eyesOpen()
{
    Drawing eyes;
    for (const double side : {-1, 1}) {
        eyes.fill(circle({side * 140, 0}, 64), white, darker(skin, 0.45), 7);
        // The pupils sit 10 nearer to the middle than the whites, at 130 and not 140.
        eyes.add(kit::glossyEye(32).moved(side * 140 - side * 10, 6));
    }
    return eyes;
}

Drawing mouth()
{
    // One path serves as fill, clip and outline, so the three edges agree.
    const Path inside = mouthOutline();
    Drawing mouth;
    mouth.fill(inside, radial(lighter(throat, 0.2), throat, {0.5, 0.35}, 0.7));
    // The tongue has to be cut to the mouth: its ellipse reaches down to 268 + 66 = 334, and the
    // mouth ends at 300.
    mouth.add(
        Drawing{}.fill(ellipse({0, 268}, 190, 66), linear(lighter(pink, 0.2), darker(pink, 0.15))).clipped(inside));
    mouth.stroke(curve({{0, 222}, {0, 262}}), darker(pink, 0.3), 5);
    for (int i = -3; i <= 3; ++i) {
        // A tooth in the middle would start at 286 - 34 = 252 and cover the end of the tongue's
        // groove at 262.
        if (i == 0)
            continue;
        const double x = i * 62;
        const double base = 286 - std::abs(i) * 4;
        mouth.fill(polygon({{x - 20, base}, {x, base - 34}, {x + 20, base}}, 8), linear(white, enamel));
    }
    // The outline goes on last, over the cut edge of the tongue.
    return mouth.stroke(inside, darker(skin, 0.45), 10);
}

Drawing gumLine()
{
    Drawing line;
    line.fill(svgPath("M-300 40Q0 20 300 40L298 62Q150 94 0 92Q-150 94 -298 62Z"), linear(lighter(gum, 0.2), gum));
    // A strip of skin over the top of the gum joins it to the face, like an upper lip.
    return line.fill(svgPath("M-310 20Q0 -4 310 20L300 48Q0 26 -300 48Z"), linear(skin, darker(skin, 0.2)));
}

Drawing bristles()
{
    Drawing tufts;
    for (int i = 0; i < 7; ++i) {
        const double x = -122 + i * 14;
        tufts.fill(rectangle({x, -66, 11, 50}, 5), linear(white, i % 2 == 0 ? pale(sky) : lighter(sky, 0.5)));
    }
    return tufts;
}

Drawing brushBody()
{
    Drawing body;
    // The bristles go first, so that the head of the brush covers their lower ends.
    body.add(bristles());
    body.add(kit::glossy(rectangle({-134, -22, 122, 30}, 14), sky));
    body.add(kit::glossy(rectangle({-20, -16, 270, 32}, 16), blue));
    return body.fill(rectangle({60, -9, 150, 10}, 5), white.withAlpha(0.35));
}

Drawing paste()
{
    Drawing dab;
    dab.fill(blob({{-50, -6}, {-30, -30}, {0, -40}, {30, -30}, {50, -6}, {0, 6}}), white, lighter(teal, 0.5), 4);
    return dab.stroke(curve({{-34, -14}, {-10, -24}, {14, -18}, {34, -26}}), lighter(teal, 0.3), 6);
}

Art froth()
{
    ClipBuilder foam;
    foam.frame(Rect::centred({}, 150, 90));
    foam.place(paste()).onFrame(1);
    constexpr Point bubbles[] = {{-48, -8}, {-20, -26}, {12, -14}, {40, -30}, {56, 0}, {-2, 10}, {-36, 14}, {26, 12}};
    for (std::size_t i = 0; i < std::size(bubbles); ++i) {
        const double radius = 14 + double(i % 3) * 6;
        ClipBuilder bubble;
        bubble
            .place(Drawing{}
                       .fill(circle({}, radius), white.withAlpha(0.95), lighter(sky, 0.45), 3)
                       .fill(circle({-radius / 3, -radius / 3}, radius / 4), white))
            .scaled(0.3)
            .key(6, Ease::BackOut)
            .scaled(1)
            .key(12)
            .scaled(1.15)
            .moved(0, -6)
            .key(16)
            .scaled(0.6)
            .alpha(0);
        // The eight bubbles start at different points of their 16 frames: 1, 6, 11, 16, 5, 10, 15
        // and 4. With one start for all, they would swell and burst together.
        foam.place(bubble.lasts(16)).from(2).startFrame(1 + int(i * 5 % 16)).at(bubbles[i]);
    }
    foam.place(paste().scaled(1.2)).from(2);
    // The loop goes back to frame 2, so the bare dab of frame 1 does not return while it froths.
    return foam.lasts(17).goToAndPlay(17, 2);
}

} // namespace

// Nothing is drawn, so the box alone gives the clip its size.
Art area(const Rect& box)
{
    ClipBuilder area;
    area.frame(box);
    return area;
}

Path toothOutline()
{
    // For a tooth of 64 by 100 the path runs flat along the top from -32 to 32, straight down to
    // 46, and then curves in to the tip at 100.
    const double half = toothSize.width / 2;
    return svgPath(fmt::format("M{} 0H{}V46Q{} {} 0 {}Q{} {} {} 46Z", -half, half, half, toothSize.height - 8,
                               toothSize.height, -half, toothSize.height - 8, -half));
}

Drawing cleanTooth()
{
    Drawing tooth;
    tooth.fill(toothOutline(), linear(white, enamel), lighter(grey, 0.2), 3);
    return tooth.fill(ellipse({-18, 16}, 6, 9, 20), white);
}

Art shine()
{
    // The glints keep 8 away from the root and from the tip.
    return kit::twinkles(Rect{-toothSize.width / 2, 8, toothSize.width, toothSize.height - 16}, 2);
}

Drawing grime(int form)
{
    const Path outline = toothOutline();
    Drawing dirt;
    dirt.fill(outline, linear(Colour::rgb(0xD8B45A), Colour::rgb(0xA4803A)));
    // The forms repeat after three, with shifts of 0, 9 and 18.
    const double shift = form % 3 * 9;
    for (const auto& [at, radius] : {std::pair{Point{-14 + shift, 30}, 13.0},
                                     {{14 - shift, 62}, 16},
                                     {{-6, 84 - shift}, 10},
                                     {{18, 20 + shift}, 8}})
        dirt.fill(circle(at, radius), Colour::rgb(0x8A6A2E).withAlpha(0.8));
    dirt.fill(ellipse({-12 + shift, 48}, 12, 6, 30), lime);
    // Clipped first and outlined after, or the clip would cut away the outer half of the stroke.
    return dirt.clipped(outline).add(Drawing{}.stroke(outline, Colour::rgb(0x8A6A2E), 3));
}

Art teethStar()
{
    ClipBuilder star;
    // The box gives the star a size even on frame 1, where nothing is shown.
    star.frame(Rect::centred({}, 300, 300));
    star.place(kit::starBurst()).frames(2, 17);
    star.place(Drawing{}.add(kit::glow(70, cream)).add(kit::sparkle(60, yellow)))
        .frames(2, 24)
        .scaled(0.2)
        .key(8, Ease::BackOut)
        .scaled(1)
        .rotated(30)
        .key(24, Ease::QuadIn)
        .scaled(0.1)
        .rotated(90);
    return star.lasts(24);
}

Art dinosaur(const Art& panelTarget)
{
    ClipBuilder dino;
    dino.frame(head);
    dino.place(crestPlates().add(headShape()).add(snout()).add(mouth()));
    // The eyes are a layer of their own, so the blink leaves the rest of the face still.
    dino.place(kit::blinking(eyesOpen())).at(0, -150);
    dino.place(teeth::row, panelTarget).at(teethRowAt);
    // The middle of the gum reaches down to 92 + 6 = 98, so it hides the upper 20 of a tooth that
    // starts at 78.
    dino.place(gumLine()).moved(0, teethRowAt.y - 72);
    return dino;
}

Art toothbrush()
{
    ClipBuilder brush;
    brush.frame(Rect{-140, -116, 396, 136});
    brush.place(brushBody());
    // A box slightly larger than the bristles, which span -122 to -27 across and -66 to -16 down.
    // It has to follow them if they change.
    brush.place(teeth::tip, area(Rect{-128, -70, 104, 56})).passThrough();
    brush.place(teeth::foam, froth()).at(-77, -72).passThrough();
    return brush;
}

Art brushIcon()
{
    Drawing icon = kit::glossy(circle({}, 118), white);
    icon.stroke(circle({}, 112), sky, 10);
    // The brush and its paste are turned and shrunk as one group, and only then shifted to sit
    // well in the disc.
    return icon.add(Drawing{}.add(brushBody()).add(paste().moved(-77, -72)).rotated(-30).scaled(0.55).moved(-24, 22));
}

Art brushingHand()
{
    ClipBuilder hand;
    // Shrinks by frame 6 to press, swings between -12 and 12 degrees to rub, is straight again at
    // 30 and lifts off by 36.
    hand.place(kit::hand())
        .key(6, Ease::QuadOut)
        .scaled(0.85)
        .key(12)
        .rotated(-12)
        .key(18)
        .rotated(12)
        .key(24)
        .rotated(-12)
        .key(30)
        .rotated(0)
        .key(36, Ease::BackOut)
        .scaled(1);
    return hand.lasts(36).stop(36);
}

} // namespace zunto::content
