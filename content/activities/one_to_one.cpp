/*
 * Builds the frames activity for the letters n to z: pictures lie scattered above a shelf, and the
 * child drags those that fit the letter into three empty frames. The lesson number picks a row of
 * the table and, separately, the letter, so the order of the rows is part of the logic. The scene
 * is stacked from the back: the shelf, the slots, the loose pictures, then the burst and the hint.
 * Scene, pictures and words come from the collecting helpers, which take the lesson row.
 */
#include "content/activities/collecting.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace one = activities::one_to_one;
using collecting::middle;
using enum kit::Scenery;

using Lesson = collecting::LetterLesson;

// Row order gives the letter: the first row is n and the last is z, with none left out. The x row
// holds words that end with the letter, and its spoken instruction differs to match.
const Lesson lessons[] = {
    {Forest, {"nest", "nut", "nose"}, {"cat", "apple"}},
    {SeaBed, {"octopus", "owl", "orange"}, {"bus", "kite"}},
    {Farm, {"pig", "pear", "pizza"}, {"sun", "egg"}},
    {Bedroom, {"queen", "quilt", "quail"}, {"dog", "hat"}},
    {Meadow, {"rabbit", "rainbow", "robot"}, {"cat", "moon"}},
    {Beach, {"sun", "star", "snail"}, {"ball", "fish"}},
    {Jungle, {"tiger", "tomato", "train"}, {"egg", "duck"}},
    {Garden, {"umbrella", "unicorn", "unicycle"}, {"cat", "apple"}},
    {TownRoad, {"van", "violin", "vase"}, {"sun", "bus"}},
    {SeaBed, {"whale", "watch", "wolf"}, {"kite", "egg"}},
    {Forest, {"fox", "box", "six"}, {"sun", "dog"}},
    {Snow, {"yarn", "yak", "yogurt"}, {"ball", "fish"}},
    {Meadow, {"zebra", "zipper", "zucchini"}, {"cat", "moon"}},
};

// Must equal the number of right words in a lesson, as the icon reads one word for each slot.
constexpr int slots = 3;
constexpr double side = 176;
/// The top left corners of the slots, which stand in a row on a shelf.
Point slotAt(int m)
{
    // Takes m from 1 to 3. The centres are 225 apart, so the left edges lie at -313, -88 and 137
    // from the middle.
    return middle + Point{(m - 2) * 225.0 - side / 2, 62};
}
// Offsets from the middle for five pictures, the three right ones and the two decoys. They stay
// well above the slots, whose tops are at 62.
constexpr Point spots[] = {{-295, -110}, {-135, -215}, {35, -135}, {205, -222}, {335, -95}};

/// An empty frame that waits for a picture, and then a star that holds the letter.
Art slot(char letter, Colour colour)
{
    // The box starts at the origin, so a slot is placed by its top left corner and its contents
    // are shifted by half a side.
    const Rect box{0, 0, side, side};
    Drawing empty = kit::slot({side, side}).moved(side / 2, side / 2);
    empty.add(letteringIn(box, std::string{letter}, 110, palette::white.withAlpha(0.55)));
    Drawing full = kit::card({side, side}, colour).moved(side / 2, side / 2);
    full.add(kit::glow(80, palette::yellow.withAlpha(0.5)).moved(side / 2, side / 2));
    full.add(kit::glossy(star({side / 2, side / 2 + 4}, 74, 34, 5, 10), palette::yellow));
    full.add(letteringIn(Rect::centred({side / 2, side / 2 + 8}, 70, 60), std::string{letter}, 56, palette::ink));
    ClipBuilder clip;
    // Both states carry the same frame, so the slot keeps its bounds when the star replaces the
    // empty box, even while the star pops in.
    clip.state("", Drawing{}.frame(box).add(empty));
    clip.state("", kit::popIn(Drawing{}.frame(box).add(full)));
    return clip;
}

Drawing shelf()
{
    // 735 wide, enough for the 626 that the slots span, and centred 8 below their bottom edge.
    return kit::signboard({3 * 225.0 + 60, 70}).moved(middle + Point{0, 62 + side + 8});
}

Drawing icon(const Lesson& lesson, char letter)
{
    Drawing motif;
    for (int m = 0; m < slots; ++m)
        motif.add(kit::card({120, 120}, palette::bright(letter + m)).moved((m - 1) * 130.0, 40))
            .add(picture(lesson.words[m], 96).moved((m - 1) * 130.0, 40));
    return kit::icon(motif.add(collecting::letterTile(letter, palette::yellow, 110).moved(0, -90)),
                     palette::lighter(palette::bright(letter + 5), 0.4));
}

} // namespace

Pack oneToOneActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    // Lesson 1 gives 14 and so 'n'; lesson 13 gives 26 and so 'z'.
    const int letterNumber = lessonNumber + 13;
    const char letter = char('a' + letterNumber - 1);
    const char capital = char(std::toupper(letter));

    Pack pack{"Phonics", fmt::format("frames{}", capital)};
    pack.title = fmt::format("{} Frames", capital);
    ClipBuilder scene = collecting::sceneClip(lesson.place);
    scene.place(shelf());
    for (int m = 1; m <= slots; ++m)
        scene.place(contract::numbered(one::slot, m), slot(letter, palette::bright(letter + m))).at(slotAt(m));
    // Placed after the slots, so that a picture is drawn over the frame it is dragged to.
    collecting::placePictures(scene, lesson, spots);
    // Starts hidden, and lets taps through so that it cannot block the pictures under it.
    scene.place(activities::burst, kit::starBurst()).at(middle).hidden().passThrough();
    // The hand drags from the first spot to the centre of the first slot. Its path is built from
    // the same points as the layout, so it follows when they are moved.
    scene.place(activities::collect::hint, kit::draggingHand(middle + spots[0], slotAt(1) + Point{side / 2, side / 2}))
        .passThrough();
    pack.movie().place(activities::content, scene);
    pack.promise(one::promises(slots));
    kit::placeEndScreen(pack.movie());

    // The returned word names the item below, so this call has to come first.
    const std::string word = collecting::letterWords(pack, letter, lesson.words, lesson.decoys);
    const std::string instruction = fmt::format("frames of {}", letter);
    pack.commonSound(
        "zz_Games/" + instruction,
        Sound::instruction(letter == 'x' ? std::string{"Which ones end with X? Put each one in a frame!"}
                                         : fmt::format("Which ones begin with {}? Put each one in a frame!", capital)));
    pack.item(word + "_frames", icon(lesson, letter)).letter(letterNumber).activity(one::key, slots, {}, instruction);
    return pack;
}

} // namespace zunto::content
