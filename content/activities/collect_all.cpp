/*
 * Builds the basket activity for the letters a to m, in which three of five loose pictures belong
 * in a single basket and two are decoys. collectAllActivity takes a lesson, has the shared
 * collecting helpers lay out the pictures and register the voices, and adds a basket clip that
 * already holds a named copy of each right picture. Even lesson numbers get the progressing form,
 * with a row of stars, dropping copies and a full basket to reveal at the end. The basket is
 * always built as back, pictures, front, in that order.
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
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/activities/contract.h"

namespace zunto::content {
namespace {

namespace all = activities::all_in_one;
using collecting::middle;
using enum kit::Scenery;

/// Every other letter's basket counts its pictures with stars, and gives way to a full basket at the end.
using Lesson = collecting::LetterLesson;

// Row n is the n-th letter, so the order must stay alphabetical. No decoy begins with its row's
// letter, which keeps the spoken question true.
const Lesson lessons[] = {
    {Meadow, {"ant", "apple", "avocado"}, {"ball", "fish"}}, {Beach, {"ball", "banana", "bear"}, {"cat", "sun"}},
    {Kitchen, {"cat", "cake", "car"}, {"dog", "pear"}},      {Farm, {"dog", "duck", "drum"}, {"fish", "apple"}},
    {Forest, {"egg", "elephant", "eagle"}, {"hat", "cup"}},  {Garden, {"fish", "fox", "frog"}, {"sun", "car"}},
    {Farm, {"goat", "grapes", "guitar"}, {"bus", "moon"}},   {Playroom, {"hat", "horse", "house"}, {"cat", "kite"}},
    {Snow, {"igloo", "iguana", "ink"}, {"dog", "sun"}},      {Kitchen, {"jam", "jug", "juice"}, {"ball", "fish"}},
    {Meadow, {"kite", "key", "koala"}, {"egg", "hat"}},      {Jungle, {"lion", "lemon", "leaf"}, {"car", "duck"}},
    {Jungle, {"monkey", "moon", "mango"}, {"ball", "tree"}},
};

// Tied to the three words of a LetterLesson: the loops below index the words up to it, and the
// game is told to expect this many.
constexpr int wanted = 3;
constexpr Point basketAt = middle + Point{210, 120};
/// Where the pictures lie, around the top left of the basket; the decoys go second and fourth.
constexpr Point spots[] = {{-335, -170}, {-165, -215}, {-10, -200}, {-290, 20}, {-100, 0}};

Drawing basketBehind()
{
    // The same scale as the front's; the two must change together or the halves no longer meet.
    return kit::basketBack().scaled(1.45);
}

/// The basket's rim covers the lower half of what it holds.
Drawing basketInFront(char letter, Colour colour)
{
    Drawing front = kit::basketFront(colour).scaled(1.45);
    return front.add(collecting::letterTile(letter, colour, 110).moved(0, 95));
}

/// Where the copies stand in the basket.
Point copySpot(int k)
{
    // Gives (-95, -62), (0, -78) and (95, -62): the middle copy stands 16 higher.
    return {(k - 1) * 95.0, -62.0 - (k % 2) * 16};
}

/// A copy that drops into the basket and settles, or one that is simply there.
Art copyOf(std::string_view word, int k, bool dropping)
{
    // Tilts the three copies by -14, 0 and 14 degrees; fullBasket repeats this size and tilt.
    const Drawing look = picture(word, 140).rotated(k * 14 - 14);
    if (!dropping)
        return look;
    ClipBuilder clip;
    // It falls from 260 above its spot, lands squashed at frame 9 and is back in shape at 14. The
    // clip then stops at 16, so the drop plays once.
    clip.place(look)
        .at(0, -260)
        .scaled(0.6)
        .key(9, Ease::QuadIn)
        .at(0, 0)
        .scaled(1.1, 0.85)
        .key(14, Ease::BackOut)
        .scaled(1);
    return clip.stop(16).lasts(16);
}

/// A star for each picture, lit one by one.
Art stepsOfStars()
{
    ClipBuilder clip;
    // Runs from none lit to all lit, so there are wanted + 1 states, and state number lit + 1
    // shows that many stars.
    for (int lit = 0; lit <= wanted; ++lit) {
        Drawing row = kit::banner({330, 70}, palette::purple);
        for (int k = 0; k < wanted; ++k) {
            const Drawing lamp =
                kit::glossy(star({(k - 1) * 78.0, -2}, 28, 12), k < lit ? palette::yellow : palette::grey);
            // The glow is moved before the lamp is added, because the lamp's star is already drawn
            // at its place in the row and would be shifted twice otherwise.
            row.add(k < lit ? kit::glow(40, palette::yellow.withAlpha(0.4)).moved((k - 1) * 78.0, -2).add(lamp) : lamp);
        }
        clip.state("", row);
    }
    return clip;
}

Art basketClip(const Lesson& lesson, char letter, bool progressing)
{
    const Colour colour = palette::bright(letter + 2);
    ClipBuilder clip;
    clip.place(basketBehind());
    // The copy's name starts with the name that placePictures gives the loose picture, so both
    // must use the same number. For b, banana is k = 1 and number 3, as it is the third of the
    // five.
    for (int k = 0; k < wanted; ++k)
        clip.place(collecting::pictureName(lesson.words[k], collecting::numberOfWord(k), false) + all::copy,
                   copyOf(lesson.words[k], k, progressing))
            .at(copySpot(k));
    // Before the front, so the burst comes from inside the basket, behind the rim.
    clip.place(all::stars, kit::starBurst()).at(0, -60).hidden().passThrough();
    if (progressing)
        clip.place(all::progress, stepsOfStars()).at(0, -245);
    clip.place(basketInFront(letter, colour));
    return clip;
}

/// The full basket, which jumps for joy with sparkles about it.
Art fullBasket(const Lesson& lesson, char letter)
{
    // Drawn with the same spots, tilts and colour as basketClip, so that it can take that basket's
    // place without the contents seeming to jump.
    Drawing full = kit::rays(260, palette::yellow.withAlpha(0.35)).moved(0, -60).add(basketBehind());
    for (int k = 0; k < wanted; ++k)
        full.add(picture(lesson.words[k], 140).rotated(k * 14 - 14).moved(copySpot(k)));
    full.add(basketInFront(letter, palette::bright(letter + 2)));
    for (int k = 0; k < 5; ++k)
        full.add(kit::sparkle(18 + k % 2 * 8).moved(-200 + k * 100, -230 + (k % 2) * 50));
    ClipBuilder clip;
    // It grows past full size by frame 8, then shrinks to size while rising 30, and comes down by
    // 20.
    clip.place(full)
        .scaled(0.7)
        .key(8, Ease::BackOut)
        .scaled(1.12)
        .key(14)
        .scaled(1)
        .at(0, -30)
        .key(20, Ease::QuadIn)
        .at(0, 0);
    return clip.stop(22).lasts(22);
}

Drawing icon(const Lesson& lesson, char letter)
{
    Drawing motif = kit::basketBack();
    for (int k = 0; k < wanted; ++k)
        motif.add(picture(lesson.words[k], 110).moved((k - 1) * 62.0, -90 + (k % 2) * 14));
    return kit::icon(motif.add(kit::basketFront(palette::bright(letter + 2))),
                     palette::lighter(palette::bright(letter), 0.4));
}

} // namespace

// Takes lessonNumber from 1 to 13, unchecked; it selects the row, the letter and, by being even,
// the progressing form.
Pack collectAllActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char letter = char('a' + lessonNumber - 1);
    const char capital = char(std::toupper(letter));
    const bool progressing = lessonNumber % 2 == 0;

    Pack pack{"Phonics", fmt::format("basket{}", capital)};
    pack.title = fmt::format("{} Basket", capital);
    ClipBuilder scene = collecting::sceneClip(lesson.place);
    // This comes before the basket, so the basket and its contents are drawn over the loose
    // pictures.
    collecting::placePictures(scene, lesson, spots);
    scene.place(all::container, basketClip(lesson, letter, progressing)).at(basketAt);
    if (progressing) {
        // At the very spot of the basket it replaces, and hidden until then.
        scene.place(all::reveal, fullBasket(lesson, letter)).at(basketAt).hidden();
        scene.place(all::other, kit::floating(collecting::letterTile(letter, palette::bright(letter), 150), 6))
            .at(middle + Point{-240, 215});
    }
    // The first spot always holds a right word, since decoyAt starts with false, so the hand never
    // shows a decoy being taken.
    scene.place(activities::collect::hint, kit::draggingHand(middle + spots[0], basketAt + Point{0, -60}))
        .passThrough();
    pack.movie().place(all::content, scene);
    pack.promise(all::promises(progressing));
    kit::placeEndScreen(pack.movie());

    // Returns a name such as bWords, which makes the item's name bWords_basket.
    const std::string word = collecting::letterWords(pack, letter, lesson.words, lesson.decoys);
    const std::string instruction = fmt::format("basket of {}", letter);
    pack.commonSound("zz_Games/" + instruction,
                     Sound::instruction(fmt::format("Which ones begin with {}? Put them in the basket!", capital)));
    pack.item(word + "_basket", icon(lesson, letter)).letter(lessonNumber).activity(all::key, wanted, {}, instruction);
    return pack;
}

} // namespace zunto::content
