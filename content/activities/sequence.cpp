/*
 * Builds the hopping activity, in which the child taps numbered stones in order and an animal
 * crosses a stream. No single animal moves across: there is a waiting one on the bank and a
 * separate hop clip for each stone, which starts where the one before ended. These clips must
 * therefore agree on the size, the offset and the landing points of the animal. The stones
 * themselves are part of the still background, and both they and the hops take their x from
 * stoneX.
 */
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace sequence = activities::sequence;
using enum kit::Scenery;

/// The animal hops over the stones, one tap a hop, to what waits on the far bank.
struct Lesson {
    char letter;
    std::string_view animal;
    kit::Scenery place;
    // Empty for the kangaroo, whose scene then has no clip for the prize.
    std::string_view prize; ///< Gone when the animal has reached it; none if empty.
};

const Lesson lessons[] = {
    {'r', "rabbit", Meadow, "carrot"},
    {'k', "kangaroo", Jungle, ""},
    {'f', "fox", Forest, "grapes"},
};

/// The scene is drawn 4:3, since it is fitted by its width. The bottom half is all that a wide screen shows of it.
constexpr double width = kit::narrowScene;
constexpr double stonesY = 505;
// Sets the stones drawn, the hop clips, the promise and the goal. The spoken instruction counts to
// four in words and must be changed along with it.
constexpr int stones = 4;
// The banks lie far enough in that a 20:9 screen shows the animal clear of the back button, and the prize whole.
constexpr double firstStone = 265;
// Stones stand at 265, 385, 505 and 625. With the banks at 155 and 725, the first hop is 110 long
// and the step to the far bank would be 100.
constexpr double spacing = 120;
constexpr Point startBank{155, stonesY - 40};
constexpr Point farBank{725, stonesY - 40};

constexpr double stoneX(int k)
{
    return firstStone + k * spacing;
}

Drawing stream()
{
    // Wider than the scene by 100 on either side, so the ends of the wave stay out of view.
    Drawing water = kit::wave(width + 200, 140, palette::sky).moved(width / 2, stonesY - 50);
    for (const double x : {startBank.x - 60, farBank.x + 60})
        water.add(kit::hill(300, 110, palette::lighter(palette::green, 0.1)).moved(x, stonesY + 40));
    // Rock, tile and number are added in this order, so that the number ends up on top.
    for (int k = 0; k < stones; ++k) {
        const Point at{stoneX(k), stonesY + 18};
        water.add(kit::rock(palette::lighter(palette::grey, 0.1)).scaled(1.1, 0.8).moved(at));
        water.add(kit::tile({44, 40}, palette::bright(k + 2)).moved(at + Point{0, 6}));
        water.add(lettering(std::to_string(k + 1), 30, palette::ink).centred(at + Point{0, 6}));
    }
    return water;
}

/// The animal jumps from the stone before onto this one, and sits.
Art hopOnto(const Lesson& lesson, int k)
{
    // The first hop leaves from the bank at y = 465; later ones start at y = 513 on the stone
    // before, exactly where that hop landed.
    const Point from{k == 0 ? startBank.x : stoneX(k - 1), k == 0 ? startBank.y : stonesY + 8};
    const Point to{stoneX(k), stonesY + 8};
    ClipBuilder clip;
    // Fixes the frame on the stone and not on the whole arc. At 110 wide against a spacing of 120,
    // the frames of neighbouring stones do not overlap.
    clip.frame(Rect::centred({to.x, stonesY}, 110, 130));
    // Raised by 60 so that the origin lies near the feet, and the squash on landing presses the
    // animal down onto the stone.
    const Drawing animal = picture(lesson.animal, 130, Facing::Right).moved(0, -60);
    // Scaled to nothing on frame 1 and full size on frame 2, so the animal is unseen until the
    // clip plays. It peaks halfway at frame 8, lands squashed at 14 and recovers by 18.
    clip.place(animal)
        .at(from)
        .scaled(0)
        .key(2)
        .at(from)
        .scaled(1)
        .key(8, Ease::QuadOut)
        .at((from.x + to.x) / 2, to.y - 110)
        .rotated(8)
        .key(14, Ease::QuadIn)
        .at(to)
        .scaled(1.12, 0.86)
        .rotated(0)
        .key(18, Ease::BackOut)
        .scaled(1);
    const Drawing ripple = Drawing{}.stroke(ellipse({}, 56, 14), palette::white.withAlpha(0.8), 5);
    // The ripple begins on frame 14, as the animal lands, and has faded by frame 24, which is also
    // the length of the clip.
    clip.place(ripple).at(to + Point{0, 22}).scaled(0.5).from(14).key(24, Ease::QuadOut).scaled(1.4).alpha(0);
    return clip.lasts(24);
}

Drawing sequenceIcon(const Lesson& lesson)
{
    Drawing motif;
    for (int k = 0; k < 3; ++k)
        motif.add(kit::rock().scaled(0.9, 0.7).moved(-120 + k * 120, 110))
            .add(lettering(std::to_string(k + 1), 40, palette::ink).centred({-120 + k * 120.0, 110}));
    motif.add(picture(lesson.animal, 190, Facing::Right).moved(0, -30));
    return kit::icon(motif, palette::lighter(palette::bright(lesson.letter), 0.3));
}

} // namespace

Pack sequenceTapActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char capital = char(lesson.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("hop{}", capital)};
    pack.title = fmt::format("Hop Across {}", capital);

    ClipBuilder content;
    content.clipTo(rectangle({0, 0, width, kit::sceneHeight}));
    Drawing still = kit::scenery(lesson.place, width).moved(width / 2, kit::sceneHeight / 2);
    still.add(stream());
    content.place(still);
    // The same size and offset as in hopOnto, so the animal does not shift when the first hop
    // takes over from this one.
    content.place(sequence::starter, kit::breathing(picture(lesson.animal, 130, Facing::Right).moved(0, -60)))
        .at(startBank);
    if (!lesson.prize.empty())
        content.place(sequence::other, kit::wobbling(picture(lesson.prize, 90), 6)).at(farBank + Point{0, -40});
    for (int k = 0; k < stones; ++k)
        content.place(contract::numbered(sequence::picture, k + 1), kit::once(hopOnto(lesson, k)));
    // Points at the first stone, the one to tap first.
    content.place(sequence::hint, kit::tappingHand()).at(stoneX(0), stonesY + 30).passThrough();
    pack.movie().place(activities::content, content);
    pack.promise(sequence::promises(stones));
    kit::placeEndScreen(pack.movie());

    const std::string hop = "hop";
    pack.sound(hop, Sound::effect("spring"));
    pack.voice(lesson.animal, lesson.animal);
    // One text without a letter or an animal in it, so the three lessons share the same
    // instruction.
    const std::string instruction = "hop across";
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction("Tap the stones, one, two, three, four, and hop across the water!"));
    pack.item(fmt::format("{}_hop", lesson.animal), sequenceIcon(lesson))
        .letter(lesson.letter - 'a' + 1)
        .activity(sequence::key, stones, {hop}, instruction);
    return pack;
}

} // namespace zunto::content
