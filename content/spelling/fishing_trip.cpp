/*
 * Builds the pictures of a fishing game as separate clips: the sea, the boat, the fish, and the
 * screens for a mistake, a loss and the end. The look of a fish ties the parts together: it counts
 * from 1, picks the colour from fishColours, and is the fish's frame in fish and in pull, but
 * comes one frame later on the hook, whose first frame is bare. The boats share the same places
 * for hull and rod, so one can replace another without a jump. FishingLooks settles whether tails
 * are loose and where the line starts.
 */
#include "content/spelling/fishing_trip.h"
#include "games/spelling/contract.h"

#include "content/kit/button.h"
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/landscape.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/plants.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/spelling/dinosaur.h"

#include <fmt/core.h>

namespace zunto::content {

namespace fishing = spelling::fishing;
namespace {

using namespace palette;

// The view reaches from -320 to 320, so this is -320 + 0.6 * 640.
constexpr double waterLine = 64; ///< In the sea's units: the boat floats here, at 0.6 of the screen's height.
constexpr Point rodTip{400, -330};
// Straight below the tip of the rod, 440 down, so the line hangs upright.
constexpr Point hookAt{400, 110};
constexpr Rect boatBox{-20, -350, 470, 500};
constexpr Colour deep = Colour::rgb(0x1F5FA8);
// In the order of the looks, and indexed by the look less 1.
constexpr std::array<Colour, fishLooks> fishColours{orange, pink, teal, yellow};

Drawing seaView(double width)
{
    const double half = width / 2;
    Drawing view;
    // The sky goes on to 74, 10 below the water line, so no gap shows along the edge of the water.
    view.fill(rectangle({-half, -320, width, waterLine + 330}), linear(lighter(sky, 0.45), cream));
    view.add(kit::sun().scaled(0.7).moved(half * 0.55, -220));
    // The remainder of a negative odd number is -1, so the clouds at -1 and 1 differ: one is
    // scaled by 0.4 and at -280, the other by 0.6 and at -220.
    for (int k = -2; k <= 2; ++k)
        view.add(kit::cloud(k + 2).scaled(0.5 + 0.1 * (k % 2)).moved(k * width / 5 + 60, -250 + 30 * (k % 2)));
    view.add(kit::hill(300, 60, lighter(green, 0.5)).moved(-half * 0.7, waterLine));
    view.add(kit::hill(420, 90, lighter(green, 0.35)).moved(half * 0.3, waterLine));
    // The foot is 70 above the water, inside the hill of 90, so the palm does not float over the
    // slope.
    view.add(kit::palm().scaled(0.35).moved(half * 0.3 + 40, waterLine - 70));
    view.fill(rectangle({-half, waterLine, width, 320 - waterLine}),
              linear({{0, lighter(teal, 0.25)}, {0.45, mix(teal, blue, 0.5)}, {1, deep}}));
    // Six slanting shafts of light, spread over the width, each 60 wide at the surface and 120 at
    // the bottom.
    for (int k = 0; k < 6; ++k) {
        const double x = -half + width * (k + 0.3) / 6;
        view.fill(polygon({{x, waterLine}, {x + 60, waterLine}, {x - 40, 320}, {x - 160, 320}}), white.withAlpha(0.07));
    }
    // Reaches 48 past the view on either side, which keeps its ends out of sight.
    view.add(kit::wave(width + 96, 30, lighter(sky, 0.3)).moved(0, waterLine - 8));
    // Each T mirrors the control point before it, so the sand rises and dips in turn from the one
    // curve that is given.
    view.fill(svgPath(fmt::format("M{} 320V292Q{} 270 {} 286T{} 280T{} 290V320Z", -half, -half / 2, 0, half / 2, half)),
              linear(sand, darker(sand, 0.2)));
    for (const double x : {-0.8, -0.5, -0.15, 0.2, 0.55, 0.85}) {
        view.add(kit::seaweed(x < 0 ? teal : green).scaled(0.55).moved(x * half, 300));
        view.add(kit::rock(lighter(grey, 0.1)).scaled(0.7).moved(x * half + 70, 304));
    }
    for (const double x : {-0.65, 0.05, 0.7})
        view.add(kit::coral(x < 0 ? pink : orange).scaled(0.5).moved(x * half, 302));
    return view;
}

Art bubbles()
{
    ClipBuilder rising;
    for (int k = 0; k < 5; ++k) {
        ClipBuilder bubble;
        bubble.place(Drawing{}.fill(circle({}, 6 + k % 3 * 3), white.withAlpha(0.25), white.withAlpha(0.6), 2))
            .at(0, 0)
            .key(60, Ease::Linear)
            .at(10 * (k % 2 == 0 ? 1 : -1), -200)
            .alpha(0);
        // The five start 12 frames apart in a cycle of 60, so they follow each other evenly. They
        // climb from 300 to 100 and have faded before the water line at 64.
        rising.place(bubble.lasts(60)).startFrame(1 + k * 12).at(-600 + k * 290, 300);
    }
    return rising;
}

Drawing fishBody(Colour colour, bool withTail)
{
    Drawing body;
    body.add(kit::shaded(svgPath("M-20 -56Q10 -96 46 -58Z"), darker(colour, 0.15)));
    body.add(kit::glossy(ellipse({0, 0}, 104, 60), colour));
    body.fill(ellipse({-10, 6}, 66, 34), cream.withAlpha(0.92));
    body.fill(circle({70, -16}, 13), white, ink, 3).fill(circle({73, -16}, 6), ink);
    body.stroke(curve({{84, 18}, {94, 22}, {100, 16}}), darker(colour, 0.5), 4);
    body.add(kit::shaded(svgPath("M10 40Q30 70 50 46Z"), darker(colour, 0.15)));
    // Left out when fish places the tail as a clip of its own. fishTail draws the same shape, so
    // the two must change together.
    if (withTail)
        body.add(Drawing{}.add(kit::shaded(svgPath("M-96 0L-150 -44Q-140 0 -150 44Z"), darker(colour, 0.1))));
    return body;
}

// Drawn in the units of the body, so that placing both at the same origin joins them.
Drawing fishTail(Colour colour)
{
    return kit::shaded(svgPath("M-96 0L-150 -44Q-140 0 -150 44Z"), darker(colour, 0.1));
}

/// The fish that hangs from the hook, mouth up.
Drawing hookedFish(int look)
{
    // Turned and shrunk, the mouth at about (100, 16) lands near (5, 70), at the bend of the hook.
    // A look outside the colours makes at throw.
    return fishBody(fishColours.at(std::size_t(look - 1)), true).rotated(-90).scaled(0.8).moved(-8, 150);
}

Drawing hookShape()
{
    Drawing shape;
    shape.fill(ellipse({0, 4}, 7, 10), grey, darker(grey, 0.3), 2);
    shape.stroke(curve({{0, 12}, {0, 56}, {-4, 70}, {-20, 72}, {-26, 56}}), darker(grey, 0.25), 6);
    return shape.stroke(line({{-26, 56}, {-20, 50}}), darker(grey, 0.25), 5);
}

Art hookGlint()
{
    ClipBuilder glint;
    // A fixed box, so that the size of the clip does not follow the sparkle as it grows.
    glint.frame(Rect::centred({0, 40}, 80, 80));
    // Flashes at frames 8 and 24, then stays shrunk to almost nothing on the last frame.
    glint.place(kit::sparkle(24, yellow))
        .at(-6, 44)
        .scaled(0.01)
        .key(8, Ease::BackOut)
        .scaled(1)
        .key(16)
        .scaled(0.3)
        .key(24, Ease::BackOut)
        .scaled(1)
        .key(32)
        .scaled(0.01);
    return glint.lasts(32).stop(32);
}

Art hook()
{
    ClipBuilder hook;
    hook.frame(Rect::centred({-10, 44}, 110, 130)); // Big enough for a finger to take.
    hook.place(hookShape());
    hook.place(fishing::glint, hookGlint()).onFrame(1).passThrough();
    // Frame 1 is the bare hook, so look 1 is on frame 2 and look 4 on frame 5.
    for (int look = 1; look <= fishLooks; ++look)
        hook.place(hookedFish(look)).onFrame(look + 1);
    return hook.lasts(fishLooks + 1).stop(1);
}

Drawing hull()
{
    Drawing hull;
    hull.add(kit::glossy(svgPath("M0 -62H372Q364 8 310 42H64Q12 10 0 -62Z"), red));
    hull.fill(rectangle({16, -62, 344, 16}, 8), white.withAlpha(0.8));
    for (const double x : {90, 190, 290})
        hull.fill(circle({x, -10}, 13), cream, darker(red, 0.3), 4);
    return hull;
}

Drawing rod()
{
    Drawing rod;
    rod.stroke(line({{226, -150}, rodTip}), darker(brown, 0.1), 9);
    rod.fill(circle({232, -160}, 14), grey, darker(grey, 0.3), 3);
    return rod;
}

Art fisher(kit::MascotPose pose)
{
    ClipBuilder fisher;
    fisher.place(kit::mascot(pose)).at(160, -40).scaled(0.78);
    return fisher;
}

// Returns the builder and not a finished clip, so that boat can still add the hook. animatedBoat
// also shows it without one.
ClipBuilder boatAtRest(const FishingLooks& looks, kit::MascotPose pose)
{
    ClipBuilder boat;
    boat.frame(boatBox);
    boat.place(fisher(pose));
    // The hull goes over the fisher, who then stands in the boat and not before it.
    boat.place(hull().add(rod()));
    // This marker plus lineFromTip gives the tip of the rod, so a line that starts at that offset
    // from the marker meets the rod. An offset of zero puts the marker on the tip itself.
    boat.place(fishing::rodTip, area(Rect::centred({}, 4, 4))).at(rodTip - looks.lineFromTip).passThrough();
    return boat;
}

Art pull(const FishingLooks& looks)
{
    // The fish waits on the hook until frame 7, flies up over the boat until 26 and drops into it
    // by 38, shrinking and fading, just as the burst begins at the same spot. The fisher starts to
    // cheer at 21, while the fish is still rising.
    ClipBuilder aniMonster;
    aniMonster.frame(boatBox);
    aniMonster.place(fisher(kit::MascotPose::Rest)).frames(1, 20);
    aniMonster.place(fisher(kit::MascotPose::Cheer)).from(21);
    aniMonster.place(hull().add(rod()));
    // Look 1 comes first here, unlike in hook, as there is no bare frame before the fish.
    std::vector<Art> caught;
    for (int look = 1; look <= fishLooks; ++look)
        caught.push_back(hookedFish(look));
    aniMonster.place(fishing::pulledFish, oneToAFrame(caught))
        .at(hookAt)
        .key(7)
        .at(hookAt)
        .key(26, Ease::QuadOut)
        .at(300, -330)
        .rotated(-40)
        .key(38, Ease::QuadIn)
        .at(200, -120)
        .rotated(-90)
        .scaled(0.5)
        .alpha(0);
    aniMonster.place(kit::starBurst()).frames(38, 53).at(200, -120).passThrough();
    (void)looks;
    // Waits on the first frame, with the fish on the hook, until it is played.
    return aniMonster.lasts(54).stop(1);
}

Art cheering()
{
    ClipBuilder jump;
    jump.place(kit::mascot(kit::MascotPose::Cheer))
        .at(160, -40)
        .scaled(0.78)
        .key(7, Ease::QuadOut)
        .at(160, -110)
        .key(14, Ease::QuadIn)
        .at(160, -40);
    // Placed apart from the mascot, so the boat stays still during the jump.
    jump.place(hull().add(rod()));
    // The label sits on the last frame, where the mascot is back at the height it started from.
    return jump.lasts(14).label(14, fishing::verbs::landing);
}

Art tears()
{
    ClipBuilder cry;
    cry.place(fisher(kit::MascotPose::Sorry));
    for (const double side : {-1, 1}) {
        ClipBuilder drop;
        drop.place(Drawing{}.fill(svgPath("M0 -12Q9 2 0 8Q-9 2 0 -12Z"), lighter(sky, 0.2)))
            .at(0, 0)
            .key(18, Ease::QuadIn)
            .at(side * 26, 90)
            .alpha(0);
        // The right drop starts at frame 9, about half a cycle on, so the two eyes weep in turn.
        cry.place(drop.lasts(18)).at(160 + side * 30, -190).startFrame(side < 0 ? 1 : 9).passThrough();
    }
    cry.place(hull().add(rod()));
    // Twice the 18 frames of a drop, so both have finished whole cycles when the clip repeats.
    return cry.lasts(36);
}

} // namespace

Art sea(Prompt prompt)
{
    ClipBuilder scene;
    scene.place(seaView(kit::wideScene));
    scene.place(bubbles()).passThrough();
    // With no prompt the clip is not made at all, so it cannot be looked up. Otherwise the text is
    // there, and only OnASign puts a card behind it.
    if (prompt != Prompt::None) {
        ClipBuilder sign;
        if (prompt == Prompt::OnASign)
            sign.place(kit::card({560, 84}, orange));
        TextBox question = textField(Rect::centred({}, 520, 64), 42, ink);
        question.fit = TextFit::Shrink;
        sign.place(fishing::promptField, question);
        scene.place(fishing::prompt, sign).at(0, -262).passThrough();
    }
    return scene;
}

Art boat(const FishingLooks& looks)
{
    ClipBuilder boat = boatAtRest(looks, kit::MascotPose::Rest);
    boat.place(fishing::hook, hook()).at(hookAt);
    return boat;
}

Art fish(const FishingLooks& looks)
{
    ClipBuilder fish;
    for (int look = 1; look <= fishLooks; ++look) {
        const Colour colour = fishColours.at(std::size_t(look - 1));
        // The tail goes in before the body, which covers the joint. The body then comes without a
        // tail, or there would be two.
        if (looks.tails)
            fish.place(fishing::tail, fishTail(colour)).onFrame(look);
        fish.place(fishing::body, fishBody(colour, !looks.tails)).onFrame(look);
    }
    // The box ends at -10 + 61 = 51, short of the eye, whose edge is at 57. A longer word shrinks
    // to stay inside it.
    TextBox label = textField(Rect::centred({-10, 4}, 122, 56), 44, ink);
    label.fit = TextFit::Shrink;
    fish.place(fishing::label, label).passThrough();
    return fish.lasts(fishLooks).stop(1);
}

Art animatedBoat(const FishingLooks& looks)
{
    ClipBuilder moments; // Without a frame of its own, so that each moment's first child is its own.
    // One moment to a frame: waiting, pulling, rest, cheering, rest and crying. Each frame stops,
    // so the moment changes only when another frame is asked for.
    moments.place(fishing::idle, boat(looks)).frames(1, 1);
    ClipBuilder aan;
    aan.place(fishing::pull, pull(looks));
    moments.place(fishing::pulling, aan).onFrame(2);
    moments.place(boatAtRest(looks, kit::MascotPose::Rest)).onFrame(3);
    moments.place(cheering()).onFrame(4);
    moments.place(boatAtRest(looks, kit::MascotPose::Rest)).onFrame(5);
    moments.place(fishing::crying, tears()).onFrame(6);
    return moments.lasts(6).stop(1).stop(2).stop(3).stop(4).stop(5).stop(6);
}

Art wrongFlash()
{
    ClipBuilder flash;
    // The box is that of the narrow scene although the colour fills the wide one, so the flash
    // reaches the edges of a wide screen without counting as wider.
    flash.frame(kit::sceneBox(kit::narrowScene));
    flash
        .place(Drawing{}.fill(rectangle(kit::sceneBox(kit::wideScene)), radial(pink.withAlpha(0), pink.withAlpha(0.5))))
        .alpha(0)
        .key(5)
        .alpha(1)
        .key(16)
        .alpha(0);
    // The mark keeps time with the colour behind it: both are at their strongest at frame 5 and
    // gone by 16.
    flash.place(kit::wrongMark()).at(0, -60).scaled(0.2).key(5, Ease::BackOut).scaled(1.4).key(16).scaled(1).alpha(0);
    return flash.lasts(16);
}

Art loseScreen()
{
    ClipBuilder lose;
    // Placed from back to front: the dimmer lies over the game, then come the card, the mascot and
    // the button.
    lose.place(kit::dimmer());
    lose.place(kit::card({460, 420}, sky)).at(0, -10);
    lose.place(kit::mascot(kit::MascotPose::Sorry)).at(0, 70).scaled(0.8);
    ClipBuilder replay;
    replay.place(kit::button(kit::Glyph::Replay, green).scaled(2.2));
    lose.place(fishing::replay, kit::pulsing(replay)).at(0, 180);
    return lose;
}

Art instructionPanel(std::string_view text)
{
    ClipBuilder panel;
    panel.place(kit::banner({620, 110}, orange));
    // The text is drawn as a picture and not as a field, so unlike the prompt of the sea it cannot
    // be changed once the panel is built.
    panel.place(lettering(text, 44, ink).centred({0, -8}));
    return panel;
}

Art starShower()
{
    ClipBuilder stars;
    stars.frame(kit::sceneBox(kit::narrowScene));
    for (const Point at : {Point{-260, -120}, {0, -40}, {250, -140}, {-120, 120}, {160, 110}})
        stars.place(kit::starBurst()).at(at).scaled(1.2);
    // Grows to full size by frame 8 and shrinks again by 16, just before the clip ends.
    stars.place(kit::sparkle(90, yellow)).scaled(0.1).key(8, Ease::BackOut).scaled(1).key(16).scaled(0.1);
    return stars.lasts(17);
}

Art fishingFinale()
{
    return kit::finale(kit::mascot(kit::MascotPose::Cheer), 3);
}

} // namespace zunto::content
