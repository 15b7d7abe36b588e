/*
 * Draws an alarm clock with limbs and a face, and builds from that drawing the clip in which he
 * stands, jumps or shakes his head. Each pose starts from the same body, whose origin is between
 * the feet, so squashing or turning a pose works from the ground. A lettered clock carries the
 * badge as a separate part, so every pose that moves him has to give the badge the same keys.
 */
#include "content/climbing/mr_clock.h"

#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/movie/clip_builder.h"
#include "games/climbing/contract.h"

namespace zunto::content {
namespace {

// The middle of the face, above the feet. With the rim's radius of 82 the case spans y from -204
// to -40, and bells, hour marks, hands and features are all set out from here.
constexpr Point dial{0, -122};
/// From one row of platforms to the next, on every shape of screen.
constexpr double jumpRise = 1.75 * mrClockHeight;

Drawing body(Colour colour, bool armsUp)
{
    // Only the right half is drawn, then mirrored. The limbs go in before the case, which covers
    // their inner ends.
    const Colour limb = palette::darker(colour, 0.55);
    const Point hand = armsUp ? Point{112, -176} : Point{104, -72};
    Drawing side;
    side.stroke(line({{30, -56}, {36, -16}}), limb, 13);
    side.add(kit::glossy(svgPath("M20-4C16-30 44-34 58-22C76-20 78-2 66-2H24Z"), palette::yellow));
    // The elbow is the midpoint of shoulder and hand, pushed 12 outwards: with arms up, (93, -146)
    // becomes (105, -146).
    side.stroke(curve({{74, -116}, mix({74, -116}, hand, 0.5) + Point{12, 0}, hand}), limb, 11);
    side.add(kit::glossy(circle(hand, 15), palette::white));
    Drawing bell = Drawing{}.stroke(line({{0, -70}, {0, -122}}), limb, 9);
    // The bell is drawn upright over the origin, so it must be turned before it is moved, or it
    // would not tilt about the dial.
    side.add(bell.add(kit::glossy(svgPath("M-36-86C-36-128 36-128 36-86Q0-80-36-86Z"), palette::yellow))
                 .rotated(33)
                 .moved(dial));

    Drawing clock = Drawing{side}.add(side.mirrored());
    clock.stroke(line({{0, -200}, {0, -220}}), limb, 7).stroke(line({{-10, -222}, {10, -222}}), limb, 11);
    clock.add(kit::glossy(circle(dial, 82), colour));
    clock.fill(circle(dial, 65), radial(palette::white, palette::cream), palette::darker(colour, 0.3), 3);
    for (int hour = 0; hour < 12; ++hour)
        clock.stroke(line({polar(dial, hour % 3 ? 57 : 52, hour * 30), polar(dial, 59, hour * 30)}),
                     palette::lighter(colour), 4);
    // His hands stand at ten to two, like a moustache.
    const Point nose = dial + Point{0, 8};
    clock.stroke(line({polar(nose, 13, 200), nose, polar(nose, 18, -15)}), palette::darker(colour, 0.3), 3.5);
    return clock.fill(circle(nose, 4.5), colour);
}

/// The clock's name badge, where the handle would be: `clo`, about his feet, holds `numChar`, which holds the field
/// `N`.
Art badge(Colour colour)
{
    ClipBuilder letter;
    letter.place(kit::glossy(circle({}, 27), palette::white).stroke(circle({}, 27), palette::darker(colour, 0.3), 4));
    letter.place(climbing::clock::letterField, textField(Rect::centred({0, 2}, 46, 44), 38, palette::ink));
    ClipBuilder clip;
    // Reaching from about -239 to -185, the badge hides the stem and bar on top of the case.
    clip.place(climbing::clock::badgeLetter, letter).at(0, -212);
    return clip;
}

/// The rise and fall of a jump, from frame 7, for the clock and for anything that he carries.
Placing& leap(Placing& placing)
{
    // This first squash has no key of its own: it falls on the caller's current frame, which must
    // be 7. He peaks at -470, lands at -420 and stays up there when the clip ends.
    return placing.scaled(1.1, 0.85)
        .key(9, Ease::Linear)
        .at(0, -0.5 * jumpRise)
        .scaled(0.88, 1.15)
        .key(15, Ease::QuadOut)
        .at(0, -jumpRise - 50)
        .scaled(1)
        .key(20, Ease::QuadIn)
        .at(0, -jumpRise)
        .key(22, Ease::QuadOut)
        .scaled(1.12, 0.85)
        .key(26)
        .scaled(1);
}

Art jump(Colour colour, bool lettered)
{
    ClipBuilder clip;
    clip.place(mrClock(kit::Mood::Happy, colour)).frames(1, 6).key(6, Ease::QuadOut).scaled(1.15, 0.72);
    leap(clip.place(mrClock(kit::Mood::Laughing, colour, true)).from(7));
    if (lettered)
        leap(clip.place(climbing::clock::badge, badge(colour)).key(6, Ease::QuadOut).scaled(1.15, 0.72).key(7));
    return clip;
}

/// One pose, with the badge if he wears one.
Art wearing(const Art& pose, Colour colour, bool lettered)
{
    if (!lettered)
        return pose;
    ClipBuilder clip;
    clip.place(pose);
    clip.place(climbing::clock::badge, badge(colour));
    return clip;
}

/// Shaking his head, and his badge with it.
Art sorry(Colour colour, bool lettered)
{
    constexpr int frames = 20;
    if (!lettered)
        return kit::shake(mrClock(kit::Mood::Sorry, colour), frames);
    ClipBuilder clip;
    for (Placing* part :
         {&clip.place(mrClock(kit::Mood::Sorry, colour)), &clip.place(climbing::clock::badge, badge(colour))}) {
        // Restarts for each part, so that clock and badge swing on the same frames.
        int swing = 0;
        // Multiplying before the whole-number division gives frames 4, 8, 12, 16 and 20, so the
        // last swing comes to rest exactly on the stop.
        for (const double degrees : {-8, 7, -5, 3, 0})
            part->key(1 + (frames - 1) * ++swing / 5).rotated(degrees);
    }
    return clip.stop(frames);
}

} // namespace

Drawing mrClock(kit::Mood mood, Colour colour, bool armsUp)
{
    return body(colour, armsUp).add(kit::stillFace(mood).scaled(1.1).moved(dial + Point{0, 4}));
}

Art mrClockPlayer(Colour colour, bool lettered)
{
    ClipBuilder player;
    player.frame({-130, -mrClockHeight, 260, mrClockHeight});
    // The face sits at the same offset from the dial as in `mrClock`, so it doesn't jump between
    // poses.
    const Art standing = kit::withFace(body(colour, false), dial + Point{0, 4}, 110);
    player.state("", wearing(standing, colour, lettered), lettered ? climbing::clock::standing : "").scaled(0.98);
    player.state("", jump(colour, lettered), climbing::clock::jumping).scaled(0.98);
    player.state("", sorry(colour, lettered), climbing::clock::standing).scaled(0.98);
    return player;
}

} // namespace zunto::content
