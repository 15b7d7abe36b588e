#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "games/shooting/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;
using namespace shooting::pots;

/// The pots stand on the grass, far enough in to show whole on a 4:3 screen. A pot's origin is the middle of its
/// label, where the hand points.
constexpr std::array<double, potCount> potX{-270, 0, 270};
constexpr double potY = 120;
constexpr Point ballAtRest{0, 246};
constexpr Rect labelBox = Rect::centred({}, 170, 58);
constexpr double rimY = -66; ///< Of a pot, from its origin.
constexpr std::array<Colour, potCount> petals{pink, yellow, purple};

Drawing pot()
{
    const Colour clay = Colour::rgb(0xD9774A);
    Drawing drawn = groundShadow(190).moved(0, 92);
    drawn.add(shaded(svgPath("M-78-50H78L60 88Q58 96 50 96H-50Q-58 96-60 88Z"), clay));
    drawn.add(shaded(rectangle({-94, -80, 188, 36}, 12), lighter(clay, 0.1)));
    drawn.fill(rectangle({-80, -48, 160, 6}), darker(clay, 0.25).withAlpha(0.5));
    return drawn.fill(rectangle(labelBox, 14), cream).stroke(rectangle(labelBox, 14), darker(clay, 0.2), 3);
}

Art wordOnThePot()
{
    return textField(labelBox.grown(-6), 40, ink);
}

/// A flower out of the pot, grown from its base, which is the origin.
Drawing bigFlower(Colour colour)
{
    return flower(colour).scaled(2.4);
}

Art growingFlower(Colour colour)
{
    ClipBuilder growing;
    growing.place(bigFlower(colour)).at(0, rimY + 6).scaled(0.05).key(18, Ease::BackOut).scaled(1);
    growing.place(twinkles(Rect::centred({0, rimY - 110}, 200, 160), 4, yellow)).from(14);
    return growing.lasts(24).stop(24);
}

Art wiltingFlower(Colour colour)
{
    ClipBuilder wilting;
    wilting.place(bigFlower(colour))
        .at(0, rimY + 6)
        .scaled(0.05)
        .key(8, Ease::QuadOut)
        .scaled(0.75)
        .key(22, Ease::QuadInOut)
        .rotated(80)
        .scaled(0.72, 0.6)
        .tint(brown, 0.7);
    return wilting.lasts(22).stop(22);
}

/// The word on its card, at rest on the label; when played it springs up, glows and settles again.
Art springingWord()
{
    ClipBuilder card;
    card.place(Drawing{}.fill(rectangle(labelBox, 14), cream).stroke(rectangle(labelBox, 14), green, 4));
    card.place(potText, wordOnThePot());
    ClipBuilder spring;
    spring.place(glow(110, yellow.withAlpha(0.7))).frames(2, 15).scaled(0.3).key(8).scaled(1.1).key(15).alpha(0);
    spring.place(springCard, card)
        .key(7, Ease::QuadOut)
        .moved(0, -26)
        .scaled(1.25)
        .key(16, Ease::BounceOut)
        .moved(0, 0)
        .scaled(1);
    return spring.lasts(16).stop(1);
}

Art potClip(Colour colour)
{
    ClipBuilder potClip;
    potClip.place(pot());
    potClip.place(potText, wordOnThePot()).onFrame(1);
    potClip.place(grows, growingFlower(colour)).onFrame(2);
    potClip.place(wordSpring, springingWord()).onFrame(2);
    potClip.place(wilts, wiltingFlower(colour)).onFrame(3);
    potClip.place(potText, wordOnThePot()).onFrame(3);
    return potClip.label(2, grows).label(3, wilts).stop(1).stop(2).stop(3);
}

Drawing redBall()
{
    return glossy(circle({}, 34), red).stroke(svgPath("M-30-12Q0 6 30-12"), white.withAlpha(0.8), 5);
}

/// The ball thrown up from its rest, over in an arc, and down onto the point by that frame.
Placing& thrown(ClipBuilder& flight, Point to, int landing)
{
    return flight.place(redBall())
        .at(ballAtRest)
        .key(8, Ease::QuadOut)
        .at({to.x * 0.6, to.y - 140})
        .scaled(0.85)
        .key(landing, Ease::QuadIn)
        .at(to);
}

/// Into the mouth of the pot, where it stays.
Art intoPot(Point mouth)
{
    ClipBuilder flight;
    thrown(flight, mouth, 15).scaled(0.7);
    return flight.lasts(16).stop(16);
}

/// Onto the rim of the pot, off it, and down on the grass beside it.
Art offPot(Point rim, double aside)
{
    ClipBuilder flight;
    thrown(flight, rim, 14)
        .key(18, Ease::QuadOut)
        .at(rim + Point{aside * 0.6, -60})
        .key(26, Ease::BounceOut)
        .at({rim.x + aside, 226})
        .scaled(0.9);
    return flight.lasts(28).stop(28);
}

Art ballClip()
{
    ClipBuilder throwing;
    throwing.place(redBall()).onFrame(1).at(ballAtRest);
    for (int d = 1; d <= potCount; ++d) {
        const double x = potX[std::size_t(d - 1)];
        throwing.place(intoThePot, intoPot({x, potY + rimY - 6})).onFrame(2 * d);
        throwing.place(offThePot, offPot({x + (d == 1 ? 60 : -60), potY + rimY - 20}, d == 1 ? 130 : -130))
            .onFrame(2 * d + 1);
    }
    for (int frame = 1; frame <= 2 * potCount + 1; ++frame)
        throwing.stop(frame);
    return throwing;
}

/// A bed of flowers that cheers: what the praise shows over the pots.
Art praiseOfPots()
{
    ClipBuilder cheer;
    cheer.place(starBurst()).at(0, -120).scaled(1.6);
    cheer.place(lettering("Great!", 96, orange))
        .at(0, -200)
        .scaled(0.2)
        .key(10, Ease::BackOut)
        .scaled(1)
        .key(30)
        .key(36, Ease::BackIn)
        .scaled(0);
    return cheer.lasts(38).stop(38);
}

Drawing potsIcon()
{
    Drawing tile = iconFrame(Scenery::Garden);
    tile.add(bigFlower(pink).moved(0, rimY + 6).add(pot()).scaled(0.5).moved(0, 10));
    return tile.add(letteringIn(Rect::centred({0, 10}, 85, 29), "big", 22, ink));
}

} // namespace

Pack throwingBallAdjective()
{
    Pack pack{key};
    pack.title = "Flower Pots";
    ClipBuilder objects;
    objects.place(livelyScenery(Scenery::Garden));
    for (int d = 1; d <= potCount; ++d)
        objects.place(contract::numbered(target, d), potClip(petals[std::size_t(d - 1)]))
            .at(potX[std::size_t(d - 1)], potY);
    objects.place(shooting::pots::ball, ballClip());
    // Leaning, so that over the pot at the right it keeps clear of the corner of the skip button.
    objects.place(shooting::pots::hand, kit::hand().rotated(30).moved(16, 24)).hidden().passThrough();
    ClipBuilder wall;
    wall.frame(sceneBox());
    objects.place(cover, wall).hidden();
    objects.place(praise, praiseOfPots()).hidden().stopped().passThrough();
    objects.place(shooting::pots::dimmer, kit::dimmer()).hidden();
    objects.place(shooting::pots::confetti, kit::confetti()).hidden();
    pack.movie().place(allObjects, objects);
    pack.promise(promises());

    pack.music(shooting::pots::music, "sunny");
    pack.sound(instruction, Sound::instruction("Tap the pot with the describing word!"));
    pack.item(potsIcon());
    return pack;
}

} // namespace zunto::content
