/*
 * Brings a monster to life in one of its moods. acting() looks up the arm angles and the length of
 * the loop, places arms, body, eyes and mouth from back to front, and wraps that figure in a
 * motion that suits the mood. The eyes and the mouth are drawn afresh for each mood. withMoods()
 * collects the results as labelled states.
 */
#include "content/kit/monsters.h"

#include "content/kit/face.h"
#include "content/kit/motions.h"
#include "content/kit/shading.h"
#include "content/movie/clip_builder.h"

namespace zunto::content::kit {
namespace {

using namespace palette;

constexpr Colour throat = Colour::rgb(0x5E1B3C);
constexpr Colour tongue = Colour::rgb(0xFF7F96);

Drawing openMouth(std::string_view outline)
{
    const Path lips = svgPath(outline);
    const Rect box = lips.bounds();
    Drawing inside;
    // Centred on the lowest point of the mouth, so the clip leaves only the upper half of the
    // tongue.
    inside.fill(ellipse({0, box.bottom()}, box.width * 0.33, box.height * 0.42),
                linear(lighter(tongue, 0.2), darker(tongue, 0.2)));
    // The teeth run from -16 to 20 and the clip trims their tops, so they seem to hang from the
    // upper lip. An outline therefore needs its upper lip near y = 0. Their size is fixed but
    // their spacing follows the width: a mouth 170 wide has them at -34 and 34.
    for (const double side : {-1.0, 1.0})
        inside.fill(rectangle(Rect::centred({side * box.width * 0.2, 2}, 24, 36), 10), white);
    return Drawing{}
        .fill(lips, linear(darker(throat), lighter(throat, 0.08)))
        .add(inside.clipped(lips))
        .stroke(lips, throat, 4);
}

Drawing grin()
{
    return openMouth("M-52-2Q0 8 52-2Q64-3 61 9C50 72-50 72-61 9Q-64-3-52-2Z");
}

Drawing pout()
{
    return Drawing{}.stroke(svgPath("M-26 36Q0 12 26 36"), throat, 8);
}

/// Lips shut on a mouthful, between bulging cheeks.
Drawing munch()
{
    return Drawing{}.stroke(svgPath("M-52 22Q-34 40-18 30Q0 44 18 30Q34 40 52 22M-52 8Q-62 20-58 34M52 8Q62 20 58 34"),
                            throat, 7);
}

Art eyesFor(const Monster& who, MonsterMood mood)
{
    ClipBuilder clip;
    for (const Monster::Eye& eye : who.eyes) {
        const double r = eye.radius;
        Drawing drawn;
        if (mood == MonsterMood::Pleased || mood == MonsterMood::Eating) {
            clip.place(drawn.stroke(arc({0, r * 0.35}, r * 0.68, 200, 340), ink, 9)).at(eye.centre);
            continue;
        }
        // A stand-alone Monster with a single eye at the origin, so that the eye can be drawn
        // about its own centre and placed afterwards.
        drawn = eyeWhites({.colour = who.colour, .eyes = {{{}, r}}});
        // The direction towards the nose: -1 for an eye on the right, 1 on the left, 0 in the
        // middle. It draws the pupils slightly together.
        const double inwards = eye.centre.x > 0 ? -1 : eye.centre.x < 0 ? 1 : 0;
        drawn.add(glossyEye(r * 0.6).moved(inwards * r * 0.12, r * (mood == MonsterMood::Sorry ? 0.22 : 0.08)));
        if (mood == MonsterMood::Sorry) {
            const Drawing brow = Drawing{}.stroke(arc({0, -r * 2.1}, r * 0.9, 55, 125), darker(who.colour, 0.6), 6);
            // An eye in the middle gets no brow, since it has no inner side to slant towards. It
            // does get a tear, on its right; the tears of the others run down their outer sides.
            if (inwards != 0)
                drawn.add(brow.rotated(-inwards * 26).moved(inwards * r * 0.75, -r * 0.2));
            drawn.add(glossy(svgPath("M0-14C6-4 10 0 10 6A10 10 0 0 1-10 6C-10 0-6-4 0-14Z"), lighter(sky))
                          .moved(inwards > 0 ? -r * 0.7 : r * 0.7, r));
        }
        clip.place(blinking(drawn, who.colour.green)).at(eye.centre);
    }
    return clip;
}

Art mouthFor(MonsterMood mood)
{
    ClipBuilder clip;
    switch (mood) {
    case MonsterMood::Rest: return grin().scaled(0.9, 0.8);
    case MonsterMood::Pleased: return grin().scaled(1.15);
    case MonsterMood::Sorry: return pout();
    case MonsterMood::Hungry:
        // These 28 frames match the "hungry" row of the table, so the mouth is widest at frame 14,
        // just when the arms are highest. Change the two together.
        clip.place(gapingMouth()).scaled(0.85, 0.8).key(14).scaled(0.95, 1).key(28).scaled(0.85, 0.8);
        break;
    case MonsterMood::Eating:
        // One bite fills chewFrames: in the first half the grin sinks by 18 and flattens to 0.3 of
        // its height, then the shut lips take its place for the second half. The arms and the
        // jiggle use the same length and stay in step.
        clip.place(grin())
            .frames(1, chewFrames / 2)
            .scaled(0.9, 1.1)
            .key(chewFrames / 2, Ease::QuadIn)
            .at(0, 18)
            .scaled(1, 0.3);
        clip.place(munch()).frames(chewFrames / 2 + 1, chewFrames).at(0, 4).key(chewFrames).at(0, -6);
        break;
    }
    return clip;
}

/// Arms are raised outwards from hanging down, from one angle to another and back.
struct Manner {
    const char* label;
    int frames;
    double armsFrom;
    double armsTo;
};

// Indexed by MonsterMood, so the rows must keep its order.
constexpr std::array<Manner, std::size_t(MonsterMood::Last) + 1> manners{{{"rest", 64, 30, 38},
                                                                          {"hungry", 28, 100, 128},
                                                                          {"eating", chewFrames, 44, 60},
                                                                          {"pleased", 20, 138, 108},
                                                                          {"sorry", 48, 18, 14}}};

} // namespace

Drawing gapingMouth()
{
    return openMouth("M0-6C50-8 85 0 85 36C85 82 46 105 0 105C-46 105-85 82-85 36C-85 0-50-8 0-6Z");
}

Art acting(const Monster& monster, MonsterMood mood)
{
    const Manner& manner = manners[std::size_t(mood)];
    ClipBuilder figure;
    for (const double side : {-1.0, 1.0}) {
        // One drawing serves both arms: a scale of -1 mirrors it, and the sign of the angle turns
        // with the side, so a positive angle lifts either arm outwards. Being placed before the
        // body, the arms lie behind it.
        Placing& arm = figure.place(monster.arm.scaled(side, 1)).at(side * monster.shoulder.x, monster.shoulder.y);
        arm.rotated(-side * manner.armsFrom).key(manner.frames / 2).rotated(-side * manner.armsTo);
        arm.key(manner.frames).rotated(-side * manner.armsFrom);
    }
    figure.place(monster.body);
    figure.place(eyesFor(monster, mood));
    figure.place(mouthFor(mood)).at(monster.mouth);

    ClipBuilder standing;
    // The shadow is placed outside the moving figure and stays still under a bounce or a wobble.
    standing.place(groundShadow(320));
    switch (mood) {
    case MonsterMood::Eating: standing.place(jiggling(figure, 0.03, chewFrames)); break;
    case MonsterMood::Pleased: standing.place(bouncing(figure, 30, manner.frames)); break;
    case MonsterMood::Sorry: standing.place(wobbling(figure, 2, manner.frames)); break;
    default: standing.place(breathing(figure, manner.frames));
    }
    return standing;
}

Art withMoods(const Monster& monster)
{
    ClipBuilder clip;
    for (std::size_t mood = 0; mood < manners.size(); ++mood)
        clip.state(manners[mood].label, acting(monster, MonsterMood(mood)));
    return clip;
}

} // namespace zunto::content::kit
