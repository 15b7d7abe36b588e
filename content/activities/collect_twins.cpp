/*
 * Builds four games in which pictures go to the basket of their own colour: owls to nests or bird
 * houses, and hot air balloons to pads or fields. The four functions at the end only choose
 * numbers for owlsGame and balloonsGame, each of which makes six pictures from two colours of
 * three or three colours of two. A basket and its pictures are tied by a number from 1, which
 * picks the colour and goes into the names. The first game of each kind fills its baskets frame by
 * frame, while the logo mode puts named copies inside them. Scenes here have their origin in the
 * middle.
 */
#include "content/activities/collecting.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace twin = activities::collect_twin;
using activities::collect::basket;
using activities::collect::picturesOf;

/// The colours that tell the baskets apart: each basket's pictures wear its colour.
constexpr Colour colours[] = {palette::pink, palette::sky, palette::lime};

// The number counts from 1 and is the same one that picks the colour.
std::string basketName(int number)
{
    return contract::numbered(basket, number);
}

// k is the picture's place among those of its own colour, also from 1. The logo-mode baskets use
// the same name for the copy inside them as the scene does for the loose picture.
std::string pictureName(int number, int k)
{
    return picturesOf(number) + std::to_string(k);
}

// Number must be 1 to 3, as there are three colours; a game with more baskets needs more of them.
Drawing owl(int number, double size)
{
    return recoloured(picture("owl", size), colours[number - 1]);
}

/// On the ground on frame 1, and taken up with its wings spread on frame 2.
Art owlOnTheGround(int number, int k)
{
    ClipBuilder clip;
    // k changes only the breathing, so that the owls do not all move alike.
    clip.state("", kit::breathing(kit::groundShadow(90).moved(0, 52).add(owl(number, 120)), 44 + 6 * k));
    clip.state("", bordered(owl(number, 150), 6).rotated(-10));
    return clip;
}

/// A nest on a branch, with a flag of its colour, which fills owl by owl.
Art nest(int number, int owls)
{
    const Rect box{0, 0, 300, 230};
    Drawing branch = Drawing{}.fill(rectangle({-10, 168, 320, 34}, 17), palette::brown);
    branch.add(picture("leaf", 80).rotated(30).moved(300, 160)).add(picture("leaf", 64).rotated(-120).moved(0, 170));
    Drawing flag = Drawing{}.fill(rectangle({40, 40, 8, 130}), palette::darker(palette::brown));
    flag.fill(Path{}.moveTo({48, 44}).lineTo({110, 64}).lineTo({48, 86}).close(), colours[number - 1]);
    ClipBuilder clip;
    clip.place(Drawing{}.frame(box).add(branch).add(flag));
    // Owl k shows from frame k + 2 on: with three owls, frame 1 is an empty nest and frame 4 a
    // full one.
    for (int k = 0; k < owls; ++k)
        clip.place(kit::breathing(owl(number, 96), 50 + 7 * k))
            .at(100 + k * 55.0, 100 - (k % 2) * 10)
            .alpha(0)
            .key(k + 2, Ease::Hold)
            .alpha(1);
    // Comes after the owls, so that they sit in the nest and not in front of it.
    clip.place(picture("empty nest", 230).moved(150, 165));
    return clip.lasts(owls + 1).stop();
}

/// A bird house of its colour, whose windows show the owls that have come home. It has the copies of its owls.
Art birdHouse(int number, int owls)
{
    const Colour colour = colours[number - 1];
    Drawing house = Drawing{}.fill(rectangle({110, 180, 20, 50}), palette::darker(palette::brown));
    house.add(kit::glossy(rectangle({20, 60, 200, 140}, 18), colour));
    house.add(kit::glossy(Path{}.moveTo({0, 70}).lineTo({120, 0}).lineTo({240, 70}).close(), palette::red));
    // Windows stand 80 apart from x = 80 and have a radius of 38. Two fit the wall, which ends at
    // 220; a third would reach 278.
    for (int k = 0; k < owls; ++k)
        house.fill(circle({80 + k * 80.0, 130}, 38), palette::darker(colour, 0.5));
    ClipBuilder clip;
    clip.place(Drawing{}.frame({0, 0, 240, 230}).add(house));
    // Each copy sits in the window of the same k, 2 above its centre.
    for (int k = 0; k < owls; ++k)
        clip.place(pictureName(number, k + 1), kit::popIn(owl(number, 78))).at(80 + k * 80.0, 128);
    return clip;
}

struct Layout {
    int baskets;
    int owls; ///< For each basket.
    bool houses; ///< Logo mode.
};

Pack owlsGame(const Layout& layout)
{
    Pack pack{"activityBird", layout.houses ? "owlHouses" : "owlNests"};
    ClipBuilder scene;
    scene.clipTo(rectangle(kit::sceneBox()));
    scene.place(kit::scenery(kit::Scenery::Forest));
    // Three houses stand at -265, 0 and 265, two nests at -200 and 200.
    const double spread = layout.houses ? 265 : 400;
    for (int number = 1; number <= layout.baskets; ++number) {
        const double x = (number - (layout.baskets + 1) / 2.0) * spread;
        if (layout.houses)
            scene.place(basketName(number), birdHouse(number, layout.owls)).at(x - 102, -225).scaled(0.85);
        else
            scene.place(basketName(number), nest(number, layout.owls)).at(x - 150, -250);
    }
    int k = 0;
    const int count = layout.baskets * layout.owls;
    // Deals the colours in turn, so that neighbours differ. With two baskets, n = 4 is the third
    // owl of basket 1. The row spans 760 however many owls there are, and every second one stands
    // 55 lower.
    for (int n = 0; n < count; ++n) {
        const int number = n % layout.baskets + 1;
        const double x = (n - (count - 1) / 2.0) * (760.0 / count);
        scene.place(pictureName(number, n / layout.baskets + 1), owlOnTheGround(number, k++)).at(x, 150 + (n % 2) * 55);
    }
    if (layout.houses)
        scene
            .place(twin::logo,
                   kit::signboard({260, 70}).add(letteringIn({-120, -30, 240, 60}, "Owl houses", 40, palette::cream)))
            .at(0, 50);
    pack.movie().place(twin::content, scene);
    pack.movie().place(activities::burst, collecting::rootBurst()).hidden().passThrough();
    kit::placeCelebration(pack.movie());
    pack.promise(twin::promises(layout.baskets, false));
    pack.sound("Collect_them_all", Sound::instruction("Collect them all! Take each owl home to its own colour."));

    Drawing motif = picture(layout.houses ? "house" : "empty nest", 200).moved(0, 40);
    // The second owl wears the third colour only for the houses, where that colour is in play.
    motif.add(owl(1, 110).moved(-45, -20)).add(owl(layout.houses ? 3 : 2, 110).moved(45, -30));
    // The name ends in the number of baskets, which keeps the two owl games apart: 2 for nests, 3
    // for houses.
    pack.item(fmt::format("{}_{}", twin::owls, layout.baskets),
              kit::icon(motif, palette::lighter(layout.houses ? palette::sky : palette::green, 0.4)));
    return pack;
}

Drawing balloon(int number, double size)
{
    return recoloured(picture("hot air balloon", size), colours[number - 1]);
}

/// Adrift in the sky on frame 1, and taken in hand on frame 2.
Art balloonInTheSky(int number, int k)
{
    ClipBuilder clip;
    clip.state("", kit::floating(balloon(number, 150), 14, 70 + 11 * k));
    clip.state("", bordered(balloon(number, 170), 6).rotated(8));
    return clip;
}

constexpr Size padSize{330, 190};

/// Where the k-th balloon stands on its pad, whose origin is its top left corner.
Point parking(int k, int count)
{
    // Spreads the balloons 100 apart around the pad's middle: 65, 165 and 265 for three, 115 and
    // 215 for two.
    return {padSize.width / 2 + (k - (count - 1) / 2.0) * 100, 70};
}

/// A landing field of its colour. It fills balloon by balloon, or in logo mode holds a copy of each of its balloons.
Art pad(int number, int count, bool copies)
{
    const Colour colour = colours[number - 1];
    Drawing field = kit::groundShadow(padSize.width).moved(padSize.width / 2, 165);
    field.add(kit::glossy(ellipse({padSize.width / 2, 150}, padSize.width / 2, 34), colour));
    field.fill(ellipse({padSize.width / 2, 146}, padSize.width / 2 - 26, 20), palette::lighter(colour, 0.5));
    field.stroke(svgPath("M20 150V60M20 60L70 76L20 92"), palette::darker(colour), 6);
    ClipBuilder clip;
    clip.place(Drawing{}.frame({0, 0, padSize.width, padSize.height}).add(field));
    for (int k = 0; k < count; ++k) {
        // Copies are named and all present from the start; without them the balloons have no names
        // and appear by frame, like the owls in a nest.
        if (copies) {
            clip.place(pictureName(number, k + 1), kit::popIn(balloon(number, 120))).at(parking(k, count));
            continue;
        }
        clip.place(balloon(number, 120)).at(parking(k, count)).alpha(0).key(k + 2, Ease::Hold).alpha(1);
    }
    // Only the filling pad needs a frame for each count, from empty to full, and must stand still
    // on it.
    if (!copies)
        clip.lasts(count + 1).stop();
    return clip;
}

Pack balloonsGame(int pads, int each, bool copies)
{
    Pack pack{"collectBalloon", copies ? "balloonFields" : "balloonPads"};
    ClipBuilder scene;
    scene.clipTo(rectangle(kit::sceneBox()));
    scene.place(kit::scenery(kit::Scenery::Meadow));
    // A pad is 330 * 0.8 = 264 wide, so three pads 270 apart leave just 6 between them.
    const double spread = pads == 2 ? 420 : 270;
    for (int number = 1; number <= pads; ++number) {
        const double x = (number - (pads + 1) / 2.0) * spread;
        // Half the scaled width is taken off, as the pad is placed by its left edge.
        scene.place(basketName(number), pad(number, each, copies)).at(x - padSize.width / 2 * 0.8, 100).scaled(0.8);
    }
    if (copies)
        scene
            .place(twin::logo, kit::banner({300, 64}, palette::orange)
                                   .add(letteringIn({-110, -26, 220, 52}, "Balloon fields", 34, palette::ink)))
            .at(0, 40);
    const int count = pads * each;
    // Set on the loop's first turn, so there must be at least one balloon for the hint to start
    // from.
    Point first;
    for (int n = 0; n < count; ++n) {
        const int number = n % pads + 1;
        const Point at{(n - (count - 1) / 2.0) * (740.0 / count), -175.0 + (n % 2) * 75};
        if (n == 0)
            first = at;
        scene.place(pictureName(number, n / pads + 1), balloonInTheSky(number, n)).at(at);
    }
    // The middle of the first pad, by the same sum as x above with number = 1: -210 for two pads,
    // -270 for three. The first balloon is of colour 1, so the hand shows a true match.
    const Point home = Point{-(pads - 1) / 2.0 * spread, 95 + 70};
    scene.place(twin::hint, kit::draggingHand(first, home)).passThrough();
    kit::placeCelebration(scene);
    pack.movie().place(twin::content, scene);
    pack.promise(twin::promises(pads, true));
    pack.music("vehiclePuzzlesBG", "parade");
    pack.voice("hot air balloon_Voxa", "hot air balloon");

    // The icon shows the game's fields, each with its balloon coming down onto it, so that the game of two fields and
    // the game of three tell themselves apart by what a child counts on them.
    Drawing motif;
    // The fields share 300 whatever their number: two get 150 each and three get 100, with the
    // balloons sized to suit.
    const double width = 300.0 / pads;
    for (int number = 1; number <= pads; ++number) {
        const double x = (number - (pads + 1) / 2.0) * width;
        motif.add(kit::glossy(ellipse({x, 130}, width * 0.47, 24), colours[number - 1]));
        motif.add(balloon(number, width * 0.95).moved(x, number % 2 == 0 ? -26.0 : 8.0));
    }
    pack.item(fmt::format("{}_{}", twin::balloons, pads),
              kit::icon(motif, palette::lighter(copies ? palette::yellow : palette::sky, 0.4)));
    return pack;
}

} // namespace

Pack balloonPads()
{
    return balloonsGame(2, 3, false);
}

Pack balloonFields()
{
    return balloonsGame(3, 2, true);
}

// Six owls, like owlHouses, but counted in the nests frame by frame instead of shown by copies.
Pack owlNests()
{
    return owlsGame({.baskets = 2, .owls = 3, .houses = false});
}

Pack owlHouses()
{
    return owlsGame({.baskets = 3, .owls = 2, .houses = true});
}

} // namespace zunto::content
