/*
 * Builds the activity in which a child drops pictures into baskets, one pack for each letter of
 * the alphabet. collectActivity finds the letter's row in a table, and whether that row has a
 * second word decides the layout, the sounds, the icon and the counts handed to the game.
 * placeSorting and placeThrowing both fill the content clip they are given, with children named
 * through activities::collect, and both draw their baskets with basket(), whose frames count the
 * pictures taken. The item comes last and refers to the sounds by name, so those strings must
 * agree.
 */
#include "content/activities/collecting.h"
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
#include "content/kit/spelled.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

using collecting::adrift;
using collecting::loosePicture;
using collecting::middle;

using enum kit::Scenery;

/// With two words the child sorts them into two baskets; with one, a surprise box throws the pictures out in turn.
struct Lesson {
    kit::Scenery place;
    // Names the item, the holding sound and the instruction too, not just the first basket's
    // picture.
    std::string_view word;
    // Empty for a lesson with one basket; collectActivity and collectIcon both test for that.
    std::string_view second = {};
};

// Rows stand in alphabetical order, because a row is found by its letter's number and does not say
// which letter it serves. Row 24, with box and fox, is x, whose words end with their letter. A row
// put in or moved shifts the letters of those after it.
const Lesson lessons[] = {
    {Farm, "apple"},
    {Beach, "ball", "banana"},
    {Kitchen, "cake", "carrot"},
    {Playroom, "duck", "doll"},
    {Farm, "egg"},
    {Beach, "fish", "feather"},
    {Playroom, "gift"},
    {Bedroom, "hat", "heart"},
    {Snow, "igloo"},
    {Kitchen, "jam", "juice"},
    {Bedroom, "key"},
    {Garden, "lemon", "leaf"},
    {Jungle, "mango"},
    {Forest, "nut"},
    {SeaBed, "octopus"},
    {Farm, "pear", "pumpkin"},
    {Bedroom, "quilt"},
    {Meadow, "rabbit", "ring"},
    {Beach, "sandwich"},
    {Garden, "tomato", "turtle"},
    {Garden, "umbrella"},
    {Playroom, "van", "violin"},
    {Meadow, "watermelon"},
    {Forest, "box", "fox"},
    {Playroom, "yarn"},
    {Meadow, "zebra"},
};

/// Around a basket and all that it holds.
constexpr Rect basketBox{0, 0, 290, 250};

/// A labelled basket that fills frame by frame. It always has two children more than it takes pictures.
Art basket(std::string_view word, char letter, int count, Colour colour)
{
    // The back and the front share this transform and the clip below, so the two halves stay
    // aligned around the pictures.
    const Matrix into = Matrix::translation({145, 168}) * Matrix::scaling(1.18, 1.1);
    const Rect below{-200, -75, 400, 200}; // Without the handle, which would hide what is in it.
    Drawing front = kit::basketFront(colour).clipped(rectangle(below)).transformed(into);
    front.add(kit::card({236, 76}, colour).moved(145, 204)).add(picture(word, 54).moved(68, 201));
    front.add(kit::spelled(word, letter, {100, 174, 148, 52}, 44));

    ClipBuilder clip;
    clip.place(Drawing{}.frame(basketBox).add(kit::basketBack().clipped(rectangle(below)), into));
    // Picture k first shows on frame k + 2, so frame 1 is the empty basket and the frame number is
    // one more than the pictures inside. Hold makes each one appear at once instead of fading in.
    // The spacing shrinks as the count grows: three stand at x 85, 145 and 205, four stand 45
    // apart from 77.5.
    for (int k = 0; k < count; ++k)
        clip.place(kit::wobbling(picture(word, 104), 3, 40 + 7 * k))
            .at(145 + (k - (count - 1) / 2.0) * 180 / count, 92 + k % 2 * 8)
            .rotated(k * 12 - 14)
            .alpha(0)
            .key(k + 2, Ease::Hold)
            .alpha(1);
    // Placed after the pictures, so that the front and its label lie over them.
    clip.place(front);
    return clip.lasts(count + 1).stop();
}

void placeSorting(ClipBuilder& content, const Lesson& lesson, char letter)
{
    // The first three places are for the first word and the last three for the second, mixed
    // across the scene so that position does not give the basket away.
    const Point spots[] = {{-290, -60}, {20, -215}, {130, -55}, {-85, -55}, {-185, -215}, {280, -180}};
    // Top left corners, not centres: at 290 wide, the baskets span -310 to -20 and 0 to 290 from
    // the middle, which leaves 20 between them.
    const Point baskets[] = {middle + Point{-310, 50}, middle + Point{0, 50}};
    for (int i = 0; i < 2; ++i)
        content
            .place(contract::numbered(activities::collect::basket, i + 1),
                   basket(i ? lesson.second : lesson.word, letter, 3, palette::bright(i + letter)))
            .at(baskets[i]);
    // k / 3 gives the basket and k % 3 the picture within it, both counted from 1 in the name: k =
    // 4 is the second picture of basket 2.
    for (int k = 0; k < 6; ++k)
        content
            .place(activities::collect::picturesOf(k / 3 + 1) + std::to_string(k % 3 + 1),
                   loosePicture(k / 3 ? lesson.second : lesson.word, k))
            .at(middle + spots[k]);
    // The hand goes from a picture of the first word to the first basket, so it shows a right
    // move.
    content.place(activities::collect::hint, kit::draggingHand(middle + spots[0], baskets[0] + basketBox.centre()))
        .passThrough();
}

/// A box with the letter on it, which crouches and throws its lid up.
Art surpriseBox(char letter, Colour colour)
{
    Drawing box = kit::groundShadow(250).add(kit::glossy(rectangle({-100, -180, 200, 180}, 24), colour));
    box.add(kit::stillFace().scaled(0.9).moved(0, -128)).fill(rectangle({-68, -88, 136, 76}, 20), palette::cream);
    box.add(letteringIn({-60, -90, 120, 72}, std::string{char(letter - 'a' + 'A'), letter}, 62, palette::ink));
    // Half of the bow. It is copied before mirroring, as the other half is added to the very
    // drawing it is made from.
    Drawing lid = kit::glossy(ellipse({-30, -52}, 32, 18, 25), palette::yellow);
    lid.add(Drawing{lid}.mirrored())
        .add(kit::glossy(rectangle({-114, -38, 228, 44}, 16), palette::lighter(colour, 0.25)));
    lid.add(kit::glossy(circle({0, -42}, 14), palette::orange));

    ClipBuilder clip;
    // The origin is on the ground, so squashing keeps the box standing there. The lid must follow
    // by hand: at frame 6 the height is 0.82 of the full one, and 176 * 0.82 is about the 144 that
    // the lid is given.
    clip.place(box)
        .key(6)
        .scaled(1.12, 0.82)
        .key(10, Ease::QuadOut)
        .scaled(0.92, 1.12)
        .key(22, Ease::ElasticOut)
        .scaled(1);
    clip.place(lid)
        .at(0, -176)
        .key(6)
        .at(0, -144)
        .key(14, Ease::QuadOut)
        .at(-50, -300)
        .rotated(-30)
        .key(30, Ease::BounceOut)
        .at(0, -176)
        .rotated(0);
    return clip;
}

void placeThrowing(ClipBuilder& content, const Lesson& lesson, char letter)
{
    // Sizes the landings, the basket's frames and the loop alike, so a change needs as many
    // landing points.
    constexpr int count = 4;
    const Point box = middle + Point{-260, 280};
    const Point place = middle + Point{10, 50};
    const Point landings[count] = {{-40, -130}, {200, -170}, {-90, -190}, {80, -120}};
    content
        .place(contract::numbered(activities::collect::basket, 1),
               basket(lesson.word, letter, count, palette::bright(letter + 1)))
        .at(place);
    content.place(activities::collect::box, surpriseBox(letter, palette::bright(letter))).at(box);
    for (int k = 0; k < count; ++k) {
        // The box's mouth as seen from the landing place, since the clip itself is placed there
        // and must end at its own origin. For k = 0 that is (-220, 240).
        const Point from = box + Point{0, -170} - (middle + landings[k]);
        ClipBuilder arrival;
        // The bare key at 8 holds the picture at size zero in the box until the lid is on its way
        // up. It then arcs to 70 above its landing place at 17 and settles at 28. All four use the
        // same keys, so they fly together.
        arrival.place(kit::floating(adrift(lesson.word).scaled(1.1), 8))
            .at(from)
            .scaled(0)
            .rotated(-200)
            .key(8)
            .key(17, Ease::QuadOut)
            .at(from.x * 0.6, -70)
            .scaled(0.9)
            .rotated(-60)
            .key(28, Ease::BackOut)
            .at(0, 0)
            .scaled(1)
            .rotated(0);
        content.place(activities::collect::picturesOf(1) + std::to_string(k + 1), arrival).at(middle + landings[k]);
    }
    ClipBuilder hint;
    // The hand waits for frame 29, one after the pictures have landed, and the clip stops there.
    hint.place(kit::draggingHand(middle + landings[0], place + basketBox.centre())).from(29);
    content.place(activities::collect::hint, hint.stop(29)).passThrough();
}

/// The empty basket below the word's picture, which floats in its bubble as the game brings it: so this game is told
/// from the one that gathers all of a letter's words in a full basket.
Drawing collectIcon(const Lesson& lesson, char letter)
{
    const auto floating = [](std::string_view word, double side) {
        return kit::bubble().scaled(side / 157).add(picture(word, side * 0.66));
    };
    Drawing motif = kit::basketBack().add(kit::basketFront());
    if (lesson.second.empty())
        motif.add(floating(lesson.word, 170).moved(0, -200));
    else
        motif.add(floating(lesson.word, 140).moved(-80, -190)).add(floating(lesson.second, 140).moved(80, -190));
    return kit::icon(motif, palette::lighter(palette::bright(letter + 3), 0.3));
}

} // namespace

// Takes letterNumber from 1 to 26. It is not checked, and both the table row and the letter are
// worked out from it.
Pack collectActivity(int letterNumber)
{
    const Lesson& lesson = lessons[letterNumber - 1];
    const char letter = char('a' + letterNumber - 1);
    const char capital = char('A' + letterNumber - 1);
    const bool sorting = !lesson.second.empty();

    Pack pack{"Phonics", fmt::format("collect{}", capital)};
    pack.title = fmt::format("Collect {}", capital);
    ClipBuilder content = collecting::sceneClip(lesson.place);
    (sorting ? placeSorting : placeThrowing)(content, lesson, letter);
    content.place(activities::burst, kit::starBurst()).at(middle).hidden().passThrough();
    pack.movie().place(activities::content, content);
    pack.promise(activities::collect::promises(sorting ? 2 : 1));
    kit::placeEndScreen(pack.movie());

    const Sound phonic = Sound::letterSound(letter);
    // This name is both registered as a sound and listed in the item's activity below, so it is
    // built once. Sorting plays the letter's sound alone; with one basket the word follows it,
    // hence the longer time.
    const std::string held = fmt::format("holding {}", lesson.word);
    pack.voice(lesson.word, lesson.word);
    pack.sound(held, sorting ? phonic.lasting(1100ms) : phonic.then(Sound::word(lesson.word)).lasting(2200ms));
    const std::string instruction = fmt::format("collect {}", lesson.word);
    // The sound is stored under the zz_Games/ prefix, while the item is given the bare instruction
    // name.
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction(sorting
                                            ? fmt::format("{} says /{}/, as in {}, and {}. Put each one in its basket!",
                                                          capital, letter, lesson.word, lesson.second)
                                            : fmt::format("{0} says /{1}/, as in {2}. Put each {2} in the basket!",
                                                          capital, letter, lesson.word)));
    pack.item(fmt::format("{}_collect", lesson.word), collectIcon(lesson, letter))
        .letter(letterNumber)
        .activity(sorting ? activities::collect::sorting : activities::collect::throwing, sorting ? 2 : 1,
                  {std::string{lesson.word}, held, "CommonSounds/y_activities/Wrong.mp3"}, instruction);
    return pack;
}

} // namespace zunto::content
