/*
 * Builds the pack for a tap-to-progress story, in which each tap moves a picture on to its next
 * resting frame. `hatching`, `snowman` and `penguin` draw the moving pictures as clips whose
 * labels mark those frames. `story` chooses the clips, their places, the scenery, the spoken words
 * and where the hand points. `tapToProgressActivity` then lays all this out in one content clip,
 * adds the end screen, and registers the sounds and the item under the names that the activity is
 * given.
 */
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/face.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/landscape.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace progress = activities::progress;
using enum kit::Scenery;

/// Drawn 4:3, since it is fitted by its width; a wide screen shows only its lower half.
constexpr double width = kit::narrowScene;
// The clips in `story` are placed by offsets from this point, with y growing downwards, so `{0,
// 200}` lies below the centre.
constexpr Point middle{width / 2, kit::sceneHeight / 2};

/// An egg in a nest wobbles, cracks, hatches, and its mother comes: four taps.
ClipBuilder hatching()
{
    ClipBuilder clip;
    clip.frame({-120, -170, 240, 200});
    const Drawing egg = picture("egg", 110);
    clip.place(egg)
        .at(0, -40)
        .frames(1, 20)
        .key(4)
        .rotated(-10)
        .key(7)
        .rotated(10)
        .key(9)
        .rotated(0)
        .key(12)
        .rotated(-14)
        .key(15)
        .rotated(14)
        .key(19)
        .rotated(0);
    // The crack shares the egg's position but does not turn with it, and it ends on frame 20 with
    // the egg, just before the hatching chick appears on 21.
    clip.place(Drawing{}.stroke(line({{-40, -45}, {-20, -30}, {0, -50}, {20, -30}, {40, -45}}), palette::brown, 6))
        .at(0, -40)
        .frames(11, 20);
    clip.place(picture("hatching chick", 130)).at(0, -50).frames(21, 34).scaled(0.6).key(28, Ease::BackOut).scaled(1);
    clip.place(picture("chick", 120))
        .at(0, -50)
        .from(35)
        .key(40, Ease::QuadOut)
        .at(-30, -90)
        .key(44, Ease::BounceOut)
        .at(-30, -50);
    clip.place(picture("bird", 130, Facing::Left)).at(420, -260).from(35).key(46, Ease::QuadOut).at(70, -80).key(52);
    clip.place(kit::twinkles({-140, -200, 280, 180}, 6, palette::yellow)).from(44);
    // Placed last so that it covers the foot of the egg and of the chick. The clipping drops
    // whatever part of the nest lies above y -10, which would otherwise hide them.
    clip.place(picture("nest", 200).clipped(rectangle({-100, -10, 200, 120}))).at(0, 10);
    // A tap plays from one stop to the next: 1 to 10 wobbles, 10 to 20 cracks, 20 to 34 hatches,
    // and 34 to 52 brings the mother. The stops at 20 and 34 are also the last frames of the egg
    // and of the hatching chick, so change them together with those `frames` ranges.
    clip.label(1, progress::stop).label(10, progress::stop).label(20, progress::stop).label(34, progress::stop);
    return clip.stop(52);
}

/// Built one tap at a time from frame 1, then it waves.
ClipBuilder snowman()
{
    ClipBuilder clip;
    clip.frame({-110, -330, 220, 340});
    // The circle has radius 1, so each `scaled` below gives the ball's radius directly.
    const Drawing ball = kit::shaded(circle({}, 1), palette::white);
    // A flattened snowball that is there on frame 1 alone; the big ball takes its place on frame
    // 2.
    clip.place(ball.scaled(50, 25)).at(0, -10).frames(1, 1);
    clip.place(ball.scaled(78)).at(0, -70).from(2);
    // The balls overlap so that no gap shows: the lowest reaches up to -70 - 78 = -148, while this
    // one reaches down to -180 + 58 = -122.
    clip.place(ball.scaled(58)).at(0, -180).from(3);
    clip.place(ball.scaled(44)).at(0, -265).from(4);
    clip.place(kit::face(kit::Mood::Happy)).at(0, -268).scaled(0.6).from(5);
    clip.place(Drawing{}.fill(polygon({{0, -6}, {34, 0}, {0, 6}}), palette::orange)).at(2, -256).from(5);
    clip.place(picture("hat", 90)).at(0, -318).from(5).key(9).rotated(-12).key(13).rotated(8).key(17).rotated(0);
    // The stick starts at its own origin, so it swings about the shoulder at (50, -180) and not
    // about its middle.
    clip.place(Drawing{}.stroke(line({{0, 0}, {60, -40}, {78, -62}}), palette::brown, 7))
        .at(50, -180)
        .from(5)
        .key(9)
        .rotated(-20)
        .key(13)
        .rotated(10)
        .key(17)
        .rotated(-20)
        .key(20)
        .rotated(0);
    // Frames 1 to 4 are single steps of the building. The wave runs from this stop to frame 20,
    // where the hat and the arm are both back at rotation 0.
    clip.label(5, progress::stop);
    return clip.stop(20);
}

/// A penguin that waddles up, slides down the slope, and waves.
ClipBuilder penguin()
{
    ClipBuilder clip;
    clip.frame({-230, -160, 330, 190});
    clip.place(picture("penguin", 120, Facing::Right))
        .at(-150, -60)
        .key(12)
        .at(-120, -80)
        .rotated(-10)
        .key(24, Ease::QuadIn)
        .at(0, -50)
        .rotated(-70)
        .key(30)
        .at(0, -60)
        .rotated(0)
        .key(36)
        .scaled(1.1, 0.9)
        .key(40, Ease::BackOut)
        .scaled(1);
    clip.place(kit::twinkles({-60, -150, 160, 140}, 5, palette::sky)).from(30);
    // Label "waddle" marks the top of the climb, so the frames after it are the slide, which ends
    // on 24 with the penguin lying at -70 degrees. By "wave", on 30, it is upright again.
    clip.label(1, progress::stop).label(12, "waddle").label(24, progress::stop).label(30, "wave");
    return clip.stop(40);
}

struct Story {
    char letter;
    std::string_view word;
    kit::Scenery place;
    // Each clip with the place of its origin on the screen. The order matters: the first one gets
    // the hand, and the names are numbered from 1 in this order.
    std::vector<std::pair<ClipBuilder, Point>> pictures;
    std::string_view told; ///< The instruction.
    /// Where the hand's fingertip lies from the first picture, and how far it is turned from pointing up.
    Point hand{60, 10};
    double handTurn = 0;
};

// Each number but 1 gives the snowman. `progressIcon` makes the same choice by itself, and the
// branch under the nest also tests for 1, so another story has to be added in all three places.
Story story(int number)
{
    if (number == 1)
        return {'n',
                "nest",
                Forest,
                {{hatching(), middle + Point{0, 200}}},
                "Tap the egg in the nest, and see what comes out!"};
    return {'s',
            "snowman",
            Snow,
            {{snowman(), middle + Point{-150, 300}}, {penguin(), middle + Point{210, 260}}},
            "Tap to build the snowman, and tap the penguin to slide!",
            // The snowball lies so low that a hand below it would be off the screen: it points at it from the side.
            {38, -2},
            -90};
}

Drawing progressIcon(int number)
{
    Drawing motif = number == 1 ? picture("hatching chick", 220) : picture("snowman", 220);
    return kit::icon(motif, palette::lighter(palette::bright(number * 5), 0.3));
}

} // namespace

Pack tapToProgressActivity(int number)
{
    Story told = story(number);
    // Relies on a lower-case letter: 's' - 'a' + 'A' gives 'S', and so the pack name "storyS".
    const char capital = char(told.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("story{}", capital)};
    pack.title = fmt::format("Tap a Story {}", capital);
    const int pictures = static_cast<int>(told.pictures.size());

    ClipBuilder content;
    content.clipTo(rectangle({0, 0, width, kit::sceneHeight}));
    content.place(kit::scenery(told.place, width)).at(middle);
    // The branch for the nest, placed before the pictures so that it lies behind them. It starts
    // at x -60, off the screen, and the clipping cuts that end away.
    if (number == 1)
        content.place(Drawing{}.stroke(curve({{-60, 0}, {200, 30}, {500, 10}, {900, 40}}), palette::brown, 26))
            .at(0, middle.y + 225);
    Point first;
    for (int k = 0; k < pictures; ++k) {
        content.place(contract::numbered(progress::picture, k + 1), told.pictures[k].first).at(told.pictures[k].second);
        if (k == 0)
            first = told.pictures[k].second;
    }
    // For the snowman this is (-150, 300) + (38, -2), or (-112, 298) from the middle: just inside
    // the right edge of the snowball, with the hand turned to point left.
    content.place(progress::hint, kit::tappingHand()).at(first + told.hand).rotated(told.handTurn).passThrough();
    pack.movie().place(activities::content, content);
    pack.promise(progress::promises(pictures));
    kit::placeEndScreen(pack.movie());

    const std::string tap = "story tap";
    pack.sound(tap, Sound::effect("pop"));
    pack.voice(told.word, told.word);
    // This text both names the sound and is handed to the activity below, so the two uses have to
    // stay the same.
    const std::string instruction = fmt::format("tap the {} story", told.word);
    pack.commonSound("zz_Games/" + instruction, Sound::instruction(told.told));
    // The letter is passed as its place in the alphabet, from 1: 'n' gives 14 and 's' gives 19.
    pack.item(fmt::format("{}_story", told.word), progressIcon(number))
        .letter(told.letter - 'a' + 1)
        .activity(progress::key, pictures, {tap}, instruction);
    return pack;
}

} // namespace zunto::content
