/*
 * Builds two packs in which the child taps moving pictures: a phonics lesson about a letter and an
 * act with penguins. A look first becomes a reaction clip, which a path clip (drifting or sliding)
 * then carries about, and the result goes into the scene under names from the moving contract.
 * Because the reaction sits inside the path, a picture can react while it goes on travelling. A
 * lesson with a producer keeps its right and wrong pictures still on a row and lets balloons drift
 * instead.
 */
#include "content/activities/letter_sign.h"
#include "content/kit/balloon.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/face.h"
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
#include "games/activities/contract.h"

#include <array>

namespace zunto::content {
namespace {

namespace moving = activities::moving;
using enum kit::Scenery;

constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};
// Divisible by four, so the quarter keys of drifting fall on whole frames: 36, 72, 108 and 144.
// Sliding also counts its turns from the half and from the end.
constexpr int drift = 144; ///< Frames of one round of a moving picture.

// One row of the activity. The same three right words serve both kinds of lesson: they drift in
// bubbles, or stand in a row when there is a producer.
struct Lesson {
    char letter;
    std::string_view word;
    kit::Scenery place;
    // The size of this array is also the number of right pictures to catch, while the decoys are
    // counted by a literal 2 in the loops below.
    std::array<std::string_view, 3> rights;
    std::array<std::string_view, 2> decoys;
    bool producer;
};

// Lesson number 1 is the first row. The recipe book offers this activity with a count of 2, so a
// new row needs that count raised too.
const Lesson lessons[] = {
    {'l', "leaf", Sky, {"lemon", "leaf", "ladybug"}, {"sun", "car"}, false},
    {'j', "jar", Playroom, {"jar", "juice", "jellyfish"}, {"cake", "hat"}, true},
};

/// A picture in a bubble.
Drawing bubbled(std::string_view word)
{
    return Drawing{}.fill(circle({}, 72), palette::white.withAlpha(0.7)).add(kit::bubble()).add(picture(word, 100));
}

/// Rests on frame 1; tapped, it swells with a sparkle, or shakes its head for a decoy, and stops at its end. The game
/// plays it and waits for its last frame, so it is the reaction clip itself, never wrapped in another.
ClipBuilder reaction(const Drawing& look, bool right)
{
    ClipBuilder clip;
    if (right) {
        // Grows to 1.3 by frame 6 and settles at 1 by frame 14, where BackOut overshoots a little
        // before it rests.
        clip.place(look).key(6, Ease::QuadOut).scaled(1.3).key(14, Ease::BackOut).scaled(1);
        // The burst starts on frame 2, so the resting frame 1 shows the bare look.
        clip.place(kit::once(kit::starBurst())).from(2).passThrough();
    } else {
        // Swings of 14, 14 and then 8 degrees die away to upright at frame 12.
        clip.place(look).key(3).rotated(-14).key(6).rotated(14).key(9).rotated(-8).key(12).rotated(0);
    }
    // The length is set to 17 for both branches, past their last keys at 14 and 12, so that right
    // pictures and decoys end on the same frame.
    clip.lasts(17).stop(1).stop(17);
    return clip;
}

/// A loop across the screen, each picture on its own path.
Art drifting(std::string name, const Art& inside, int k)
{
    ClipBuilder clip;
    // Three heights are shared out by the remainder: k of 0, 1 and 2 gives -150, -30 and 90, and k
    // of 3 and 4 gives -150 and -30 again. Those later ones differ from the first by their x.
    const double y = -150 + (k % 3) * 120;
    // The last key repeats the first position, so the loop closes without a jump. For k = 0, x
    // runs -330, -180, 330, 180 and back to -330; for k = 4 it runs 270, 420, -150, -300 and back
    // to 270.
    clip.place(name, inside)
        .at(-330 + k * 150, y)
        .key(drift / 4)
        .at(-180 + k * 150, y - 60)
        .key(drift / 2)
        .at(330 - k * 120, y + 40)
        .key(3 * drift / 4)
        .at(180 - k * 120, y - 30)
        .key(drift)
        .at(-330 + k * 150, y);
    return clip;
}

/// A box whose clown pops up and down while the child may tap.
Art jackInTheBox()
{
    Drawing box = kit::glossy(rectangle({-70, -110, 140, 110}, 14), palette::red);
    box.add(letteringIn({-50, -95, 100, 80}, "?", 70, palette::yellow));
    // The clown is placed before the box, so the box covers him. At rest the centre of his head is
    // level with the lid at -110 and half of it peeps out; at -200 the whole head, of radius 46,
    // is clear.
    ClipBuilder clip;
    clip.place(kit::withFace(Drawing{}.fill(circle({}, 46), palette::yellow), {0, 0}, 60))
        .at(0, -110)
        .key(8, Ease::BackOut)
        .at(0, -200)
        .key(16)
        .key(24, Ease::QuadIn)
        .at(0, -110);
    clip.place(box);
    return clip;
}

Drawing movingIcon(const Lesson& lesson)
{
    // Only the first two right words are shown, so a lesson needs at least two.
    Drawing motif = bubbled(lesson.rights[0]).scaled(1.2).moved(-60, -30);
    motif.add(bubbled(lesson.rights[1]).moved(90, 60));
    return kit::icon(motif, palette::lighter(palette::bright(lesson.letter), 0.3));
}

} // namespace

Pack tapMovingObjectsActivity(int lessonNumber)
{
    // Lesson numbers start at 1; 0 or a number past the table would read outside it.
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char capital = char(lesson.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("moving{}", capital)};
    pack.title = fmt::format("Catch the {}", capital);

    ClipBuilder content;
    content.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    content.place(kit::scenery(lesson.place).add(letterSign(lesson.letter).scaled(0.8).moved(0, -250))).at(middle);
    const int count = static_cast<int>(lesson.rights.size());
    for (int i = 1; i <= count; ++i) {
        const std::string_view word = lesson.producer ? "balloon" : lesson.rights[i - 1];
        // With a producer the drifting things are three balloons that differ in colour only, and
        // the lesson's words appear in the row below.
        ClipBuilder react =
            reaction(lesson.producer ? Drawing{kit::balloon(palette::bright(i))}.scaled(0.6) : bubbled(word), true);
        // The hand is placed inside the first bubble's reaction clip, so it travels with the
        // bubble it points at. It passes taps through to the picture beneath.
        if (i == 1 && !lesson.producer)
            react.place(moving::hint, kit::tappingHand()).at(20, 40).passThrough();
        // Names count from 1 and paths from 0, so the right pictures take paths 0 to 2.
        content.place(moving::innerOf(i), drifting(moving::reactionOf(i), react, i - 1)).at(middle);
    }
    if (lesson.producer) {
        for (int i = 1; i <= count; ++i) {
            ClipBuilder shelfThing;
            // The reaction is wrapped in an outer clip, under the contract's name, so that the
            // thing and its reaction can be addressed apart.
            shelfThing.place(std::string{moving::reaction}, reaction(picture(lesson.rights[i - 1], 130), true));
            // Right things stand at x of -330, -180 and -30 from the middle, and the decoys below
            // carry on at 120 and 270, which makes one even row of five.
            content.place(contract::numbered(moving::picture, i), shelfThing)
                .at(middle + Point{-330 + (i - 1) * 150.0, 170});
        }
        for (int k = 0; k < 2; ++k) {
            ClipBuilder decoy;
            decoy.place(std::string{moving::reaction}, reaction(picture(lesson.decoys[k], 130), false));
            content.place(moving::decoy, decoy).at(middle + Point{120 + k * 150.0, 170});
        }
        content.place(moving::producer, jackInTheBox()).at(middle + Point{330, 150});
        // The star hangs straight above the box, at the same x of 330.
        content.place(moving::target, kit::once(kit::hop(Drawing{kit::glossy(star({}, 40, 18), palette::yellow)}, 40)))
            .at(middle + Point{330, -120});
    } else {
        // Decoys take paths 3 and 4, after the three of the right pictures, so no two pictures
        // share a path.
        for (int k = 0; k < 2; ++k) {
            content.place(moving::decoy, drifting(moving::reaction, reaction(bubbled(lesson.decoys[k]), false), 3 + k))
                .at(middle);
        }
    }
    pack.movie().place(activities::content, content);
    pack.promise(moving::promises(count, lesson.producer));
    kit::placeEndScreen(pack.movie());

    const std::string tap = "caught";
    pack.sound(tap, Sound::effect("twinkle"));
    pack.voice(lesson.word, lesson.word);
    const std::string instruction = fmt::format("catch the {}", lesson.letter);
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction(fmt::format("Tap the pictures that begin with /{}/!", lesson.letter)));
    // The goal is the number of right pictures. The letter is passed as its place in the alphabet:
    // 'l' gives 12.
    pack.item(fmt::format("{}_moving", lesson.word), movingIcon(lesson))
        .letter(lesson.letter - 'a' + 1)
        .activity(moving::key, count, {tap, "", "", "CommonSounds/y_activities/Wrong.mp3"}, instruction);
    return pack;
}

/// Sliding on its belly from one side to the other and back, on its own line of the ice.
Art sliding(std::string name, const Art& inside, int k)
{
    // Out takes 72 frames and back 60, since the turns take 6 frames each: the mirror image is
    // reached at frame 78 and the slide home ends at 138. For k = 0, x goes from -360 to 200 on
    // the line y = 110; the next penguins start 90 further right and 60 lower.
    ClipBuilder clip;
    const double y = 110 + k * 60;
    const double from = -360 + k * 90;
    clip.place(name, inside)
        .at(from, y)
        .key(drift / 2, Ease::Linear)
        .at(from + 560, y)
        .key(drift / 2 + 6)
        .scaled(-1, 1)
        .key(drift - 6, Ease::Linear)
        .at(from, y)
        .key(drift)
        .scaled(1);
    return clip;
}

/// Penguins slide over the ice, among other birds, and an ice floe keeps under the first.
Pack tapMovingObjectsAct()
{
    namespace birds = moving::birds;
    Pack pack{birds::pack, birds::key};
    pack.title = "Tap the Penguins";
    ClipBuilder act;
    // The act is laid out about the origin, unlike the activity above, whose parts are shifted by
    // middle.
    act.place(kit::scenery(Snow));
    act.place(birds::marker, Drawing{}.fill(ellipse({}, 90, 18), palette::lighter(palette::sky, 0.5))).at(0, 170);
    constexpr int penguins = 3;
    for (int i = 1; i <= penguins; ++i) {
        act.place(moving::innerOf(i),
                  sliding(moving::reactionOf(i), reaction(picture("penguin", 150, Facing::Right), true), i - 1));
    }
    for (int k = 0; k < 2; ++k)
        act.place(moving::decoy, drifting(moving::reaction, reaction(picture(k ? "owl" : "duck", 130), false), 3 + k))
            .at(0, -60);
    pack.movie().place("mainAct", act);
    kit::placeCelebration(pack.movie());
    pack.promise(birds::promises(penguins));
    pack.sound(birds::instruction, Sound::instruction("Tapping time!"));
    Drawing motif = picture("penguin", 200, Facing::Right);
    motif.add(kit::glossy(star({}, 36, 16), palette::yellow).moved(90, -90));
    pack.item(penguins, kit::icon(motif, palette::lighter(palette::sky, 0.3)));
    return pack;
}

} // namespace zunto::content
