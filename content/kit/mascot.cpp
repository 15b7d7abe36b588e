/*
 * Builds the cub from separate drawings and sets them swinging. A row of the gesture table gives a
 * pose its mood, its length in frames and the angles of head and arms. mascot() places the parts
 * from back to front, each turning about its own origin: tail, torso, lowered arms, scarf, head,
 * raised arms, then the book or the notes. That order is what puts a hand in front of the face or
 * behind it. The labelled clip and the head on its own reuse the same parts.
 */
#include "content/kit/mascot.h"

#include "content/kit/button.h"
#include "content/kit/face.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"

#include <cmath>

namespace zunto::content::kit {
namespace {

using namespace palette;

constexpr Colour fur = Colour::rgb(0xF7802E);
constexpr Colour paws = Colour::rgb(0x7A4030);
constexpr Colour markings = Colour::rgb(0xFFF6E8);

// The neck and the shoulder are measured from the ground, with up negative; the points of the head
// add up from the neck. The middle of the head thus lies at -132 - 72 = -204, the eyes at -198 and
// the mouth at -162.
constexpr Point neck{0, -132};
constexpr Point headCentre{0, -72}; ///< From the neck.
constexpr Point eyeLine{0, 6}; ///< From the middle of the head.
constexpr Point lipLine{0, 42};
constexpr Point shoulder{42, -112};

/// The head without eyes and mouth.
Drawing bareHead()
{
    Drawing ear = shaded(svgPath("M34-66C44-98 76-118 98-112C114-92 112-56 92-28Z"), fur);
    ear.fill(svgPath("M46-66C54-90 76-106 93-102C104-86 102-60 89-40Z"), markings);
    ear.fill(svgPath("M60-62C66-78 78-90 88-89C94-78 93-62 86-48Z"), linear(paws, darker(paws)));

    const Path skull = svgPath("M0-80C56-80 96-48 102 2Q106 16 118 24Q112 30 104 31Q108 40 112 44Q102 50 92 49"
                               "C74 72 40 80 0 80C-40 80-74 72-92 49Q-102 50-112 44Q-108 40-104 31"
                               "Q-112 30-118 24Q-106 16-102 2C-96-48-56-80 0-80Z");
    Drawing mask;
    mask.fill(svgPath("M125 10C100-4 76 4 68 26C62 44 60 62 50 84H125Z"), linear(white, Colour::rgb(0xFBE2C8)));
    mask.fill(ellipse({36, -42}, 13, 8, 14), markings);
    mask.add(cheek(20).moved(72, 36));

    // Ears and tuft come before the skull, which covers their roots; the muzzle and nose come
    // after the mask.
    Drawing head = bothSides(ear);
    head.fill(svgPath("M-20-74Q-18-94-2-100Q-6-90-2-86Q6-98 20-96Q12-88 16-74Z"), lighter(fur, 0.18));
    head.add(shaded(skull, fur)).add(bothSides(mask).clipped(skull));
    head.fill(svgPath("M0 12C22 12 42 30 42 50C42 70 20 78 0 78C-20 78-42 70-42 50C-42 30-22 12 0 12Z"),
              linear(white, Colour::rgb(0xFDEBD6)));
    head.fill(svgPath("M0 20C9 20 14 22 13 27C12 32 5 37 0 37C-5 37-12 32-13 27C-14 22-9 20 0 20Z"), ink);
    return head.fill(ellipse({-3, 24.5}, 5, 2), white.withAlpha(0.6));
}

Drawing hisEyes(Mood mood)
{
    return eyes(mood, 27.5).scaled(1.55);
}

Drawing hisMouth(Mood mood)
{
    return mouth(mood).scaled(1.35);
}

Art head(Mood mood)
{
    ClipBuilder clip;
    clip.place(bareHead()).at(headCentre);
    // In these two moods the eyes are placed as they are, without a blink.
    const bool shut = mood == Mood::Laughing || mood == Mood::Singing;
    clip.place(shut ? Art{hisEyes(mood)} : blinking(hisEyes(mood))).at(headCentre + eyeLine);
    Placing& lips = clip.place(hisMouth(mood)).at(headCentre + lipLine);
    // The last key returns to a scale of 1, so the cycle of 24 frames closes without a jump.
    if (mood == Mood::Singing)
        lips.key(6).scaled(1.15, 0.45).key(12).scaled(0.9, 1.1).key(18).scaled(1.1, 0.6).key(24).scaled(1);
    return clip;
}

/// It grows from the origin.
Drawing tail()
{
    const Path brush =
        svgPath("M-6-16C30-14 46-36 48-66C50-96 74-116 104-118Q110-118 113-112C124-94 128-76 126-56C122 4 56 34-6 16Z");
    Drawing rings;
    rings.stroke(svgPath("M30-34Q50-6 42 34M40-48Q78-36 100 12M44-78Q92-74 134-36"), darker(fur, 0.38), 17);
    rings.fill(svgPath("M56-104Q96-100 136-70V-130H56Z"), markings);
    return shaded(brush, fur).add(rings.clipped(brush));
}

Drawing torso()
{
    Drawing foot = shaded(svgPath("M12-34H50C54-24 62-18 62-9C62 2 46 2 34 2C20 2 10 2 10-10Z"), paws);
    foot.stroke(svgPath("M38-8V0M50-8V-1"), darker(paws, 0.4), 2.2);

    // The feet reach up to -34 and the body down to -18, so the body, drawn later, hides their
    // tops.
    Drawing body = bothSides(foot);
    body.add(
        shaded(svgPath("M0-142C40-142 62-96 62-60C62-28 36-18 0-18C-36-18-62-28-62-60C-62-96-40-142 0-142Z"), fur));
    return body.fill(ellipse({0, -62}, 37, 37), linear(markings, Colour::rgb(0xFBDDBC)));
}

Drawing scarf()
{
    Drawing cloth = shaded(svgPath("M14-116L38-120Q48-98 46-78Q34-72 20-76Q22-96 14-116Z"), darker(teal, 0.08));
    cloth.stroke(svgPath("M23-86Q34-83 43-87"), yellow, 4);
    return cloth.add(shaded(svgPath("M-48-136H48Q56-124 48-115Q0-94-48-115Q-56-124-48-136Z"), teal));
}

/// It hangs from the origin. A raised arm shows the pads of its paw.
Drawing arm(bool raised)
{
    Drawing limb;
    limb.fill(svgPath("M-14 0C-14-18 14-18 14 0C16 20 20 38 19 52C17 76-17 76-19 52C-20 38-16 20-14 0Z"),
              linear({{0.2F, fur}, {0.62F, paws}}));
    if (!raised)
        return limb.stroke(svgPath("M-6 61V68M6 61V68"), darker(paws, 0.4), 2.2);
    const Colour pad = Colour::rgb(0xF7B3A6);
    limb.fill(ellipse({0, 49}, 8, 6.5), pad);
    for (const double angle : {42, 90, 138})
        limb.fill(circle(polar({0, 50}, 13, angle), 3.4), pad);
    // Only a raised arm is stretched. The origin stays at the shoulder, so the arm grows towards
    // the paw.
    return limb.scaled(1.05, 1.2);
}

Drawing book()
{
    Drawing half;
    // The book is seen from outside: the pages are drawn first and show only as a strip above the
    // cover. The star and the lines of text are added after the mirroring, so each appears on one
    // side only.
    half.fill(svgPath("M0-24Q28-42 60-36V24H0Z"), white);
    half.fill(polygon({{0, -20}, {68, -32}, {68, 32}, {0, 44}}, 4), linear(lighter(blue, 0.2), blue));
    half.add(shaded(ellipse({68, 6}, 14, 16), paws));
    Drawing open = bothSides(half).stroke(line({{0, -19}, {0, 42}}), darker(blue), 5);
    return open.fill(star({32, 6}, 16, 8, 5, 2), yellow).stroke(svgPath("M-46-6-18-1M-46 8-18 13"), pale(blue), 4);
}

/// A part swings from its first angle to its second and back. Arms are raised outwards from hanging down.
struct Swing {
    double from = 0;
    double to = 0;
};

// `frames` is the time for the whole swing, there and back. Its half is a key frame, so keep it
// even.
struct Gesture {
    const char* label;
    Mood mood;
    int frames;
    Swing head;
    Swing leftArm;
    Swing rightArm;
};

// Rows are found by the number of the pose, so they must keep the order of MascotPose. A row left
// out at the end would still compile and leave a null label.
constexpr std::array<Gesture, std::size_t(MascotPose::Last) + 1> gestures{{
    {"rest", Mood::Happy, 72, {0, 3}, {24, 30}, {24, 30}},
    {"wave", Mood::Happy, 18, {6, 8}, {126, 92}, {24, 28}},
    {"cheer", Mood::Laughing, 20, {-3, 3}, {122, 96}, {122, 96}},
    {"think", Mood::Thinking, 72, {7, 10}, {-100, -106}, {20, 24}},
    {"sing", Mood::Singing, 36, {-6, 6}, {84, 52}, {52, 84}},
    {"read", Mood::Happy, 96, {-4, 4}, {22, 22}, {22, 22}},
    {"sorry", Mood::Sorry, 72, {-7, -4}, {-18, -22}, {-18, -22}},
}};

Art risingNote(Colour colour, double side)
{
    ClipBuilder clip;
    Placing& note = clip.place(glyph(Glyph::Music, colour).scaled(0.75));
    // The note has faded to nothing at frame 36, so its return to the start is not seen as a drop.
    note.rotated(side * 10).key(36, Ease::SineIn).at(side * 14, -50).rotated(side * 24).alpha(0);
    return clip;
}

} // namespace

Art mascot(MascotPose pose)
{
    const Gesture& gesture = gestures[std::size_t(pose)];
    ClipBuilder cub;
    // The part's origin lands on the pivot, so it turns about its joint. The last key repeats the
    // first angle to close the loop. A `side` of -1 mirrors the angle for the arm on the right of
    // the picture.
    const auto swing = [&](const Art& part, Point pivot, Swing angles, double side = 1) {
        Placing& placed = cub.place(part).at(pivot).rotated(side * angles.from);
        placed.key(gesture.frames / 2).rotated(side * angles.to).key(gesture.frames).rotated(side * angles.from);
    };

    swing(tail(), {34, -46}, pose == MascotPose::Sorry ? Swing{24, 28} : Swing{6, 13});
    cub.place(torso());
    // Called twice, so that arms starting beyond 90 degrees either way lie over the head and the
    // others under the scarf. The pads have a different test, above 45 without the sign: when he
    // sings, an arm at 84 shows its pads behind the head, and when he thinks, the arm at -100
    // crosses in front of the face with its claws showing.
    const auto addArms = [&](bool raised) {
        for (const auto& [side, angles] : {std::pair{1.0, gesture.leftArm}, {-1.0, gesture.rightArm}})
            if (raised == (std::abs(angles.from) > 90))
                swing(arm(angles.from > 45), {-side * shoulder.x, shoulder.y}, angles, side);
    };
    addArms(false);
    cub.place(scarf());
    swing(head(gesture.mood), neck, gesture.head);
    addArms(true);
    if (pose == MascotPose::Read)
        cub.place(book()).at(0, -78);
    if (pose == MascotPose::Sing) {
        cub.place(risingNote(purple, -1)).at(-132, -215);
        // Starts half of the note's 36 frames later than the first, so that the two take turns.
        cub.place(risingNote(pink, 1)).at(134, -235).startFrame(18);
    }

    // The shadow stays outside the bouncing clip, so it keeps to the ground while he jumps.
    ClipBuilder standing;
    standing.place(groundShadow(190));
    standing.place(pose == MascotPose::Cheer ? bouncing(cub, 40, gesture.frames) : Art{cub});
    return standing;
}

Art mascotWithPoses()
{
    ClipBuilder clip;
    for (std::size_t pose = 0; pose < gestures.size(); ++pose)
        clip.state(gestures[pose].label, mascot(MascotPose(pose)));
    return clip;
}

Drawing mascotHead()
{
    return head(Mood::Happy).still().centred();
}

} // namespace zunto::content::kit
