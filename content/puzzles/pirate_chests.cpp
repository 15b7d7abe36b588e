/*
 * Builds a sorting game in which word cards go into a chest of verbs or a chest of adjectives
 * while a pirate mascot looks on. Both chests are one clip with a state for each name, and the
 * burst that answers a card is a hidden child of it. The scene goes into the movie first, with the
 * victory and the confetti above it. Sounds and voices are registered after that, and the icon
 * reuses the chest drawing.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/icon_frame.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "content/puzzles/word_cards.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"

#include <set>

namespace zunto::content {
namespace {

using namespace puzzles::chests;
using namespace palette;

constexpr Size cardSize{168, 78}; ///< At least 0.12 of the screen's height, as a thing to take hold of.
// The lid's path is written out for this width, from -115 to 115, so a new width needs a new path
// as well.
constexpr double chestWidth = 230;
constexpr Colour gold = Colour::rgb(0xF6C344);

/// A treasure chest about its middle, its lid shut, with its name on a plate in front.
Drawing chest(std::string_view name, Colour plate)
{
    const double w = chestWidth;
    Drawing drawn;
    drawn.fill(ellipse({0, 92}, w * 0.55, 16), darker(sand, 0.25).withAlpha(0.6));
    drawn.fill(rectangle(Rect{-w / 2, -10, w, 100}, 14), linear(lighter(brown, 0.15), darker(brown, 0.2)),
               darker(brown, 0.45), 5);
    drawn.fill(svgPath("M-115-10C-115-80 115-80 115-10Z"), linear(lighter(brown, 0.3), brown), darker(brown, 0.45), 5);
    // The straps are drawn before the name plate, which covers their inner edges: the plate
    // reaches 75 from the middle and a strap starts at 67.
    for (const double x : {-78.0, 78.0}) {
        drawn.fill(rectangle(Rect{x - 11, -62, 22, 152}, 5), linear(lighter(gold, 0.2), darker(gold, 0.2)),
                   darker(gold, 0.45), 3);
    }
    drawn.fill(rectangle(Rect{-w / 2, -16, w, 14}, 6), gold, darker(gold, 0.45), 3);
    drawn.fill(rectangle(Rect::centred({0, 44}, 150, 50), 12), lighter(plate, 0.15), darker(plate, 0.3), 4);
    // The lettering's box is 7 smaller than the plate at each side and 4 at top and bottom, which
    // keeps a long name off the border.
    drawn.add(letteringIn(Rect::centred({0, 44}, 136, 42), name, 34, white, Face::Interface));
    drawn.fill(rectangle(Rect::centred({0, -14}, 30, 34), 8), gold, darker(gold, 0.45), 3);
    return drawn.fill(circle({0, -16}, 5), darker(gold, 0.6));
}

/// The chest takes a card: its lid springs open in a glow of coins and shuts again.
Art opening()
{
    ClipBuilder star;
    Drawing open;
    open.fill(svgPath("M-112-14L-96-92C-40-120 40-120 96-92L112-14Z"), darker(brown, 0.5));
    open.fill(ellipse({0, -30}, 96, 26), gold.withAlpha(0.9));
    // The lid rises from a fifth of its height by frame 4. The empty key at 16 keeps it open, and
    // by 22 it has sunk and faded.
    star.place(open)
        .scaled(1, 0.2)
        .at(0, -10)
        .key(4, Ease::BackOut)
        .scaled(1)
        .at(0, 0)
        .key(16)
        .key(22)
        .scaled(1, 0.2)
        .at(0, -10)
        .alpha(0);
    star.place(kit::rays(160, yellow.withAlpha(0.5), 12))
        .at(0, -60)
        .alpha(0)
        .key(4)
        .alpha(1)
        .key(18)
        .alpha(0)
        .rotated(40);
    // The coins leave one frame apart and fan out: the first peaks at (-60, -140) on frame 3, the
    // second at (-30, -170) on frame 4. All are back by frame 18, before the lid has shut, at half
    // their spread.
    for (int k = 0; k < 5; ++k) {
        star.place(Drawing{}.fill(circle({0, 0}, 9), gold, darker(gold, 0.4), 2))
            .at(0, -40)
            .key(3 + k, Ease::QuadOut)
            .at(-60 + k * 30, -140 - (k % 2) * 30)
            .key(18, Ease::QuadIn)
            .at(-30 + k * 15, -40)
            .alpha(0);
    }
    star.place(kit::sparkle(18)).at(70, -90).alpha(0).key(5).alpha(1).key(14).alpha(0);
    return star.stop(22);
}

// Verbs are the first state and adjectives the second. The states carry no labels, so their order
// matters.
Art chestClip()
{
    ClipBuilder clip;
    clip.state("", chest("verbs", red));
    clip.state("", chest("adjectives", blue));
    clip.place(puzzles::chests::star, opening()).hidden().stopped().passThrough();
    return clip;
}

/// The mascot as a pirate, in a pose.
Drawing pirateIn(kit::MascotPose pose)
{
    Drawing hat;
    hat.fill(svgPath("M-92-252C-70-306 70-306 92-252C60-234-60-234-92-252Z"), ink, darker(ink, 0.3), 3);
    hat.fill(svgPath("M-110-244Q0-214 110-244Q100-226 0-210Q-100-226-110-244Z"), darker(ink, 0.2));
    hat.fill(circle({0, -262}, 14), white);
    hat.fill(rectangle(Rect::centred({0, -248}, 18, 5), 2), white);
    // The hat is added to the stilled mascot, so the motion applied later carries both.
    return kit::mascot(pose).still().add(hat);
}

// Rest comes first without a label, and the two answers have one each.
Art pirateClip()
{
    ClipBuilder pirate;
    pirate.state("", kit::breathing(pirateIn(kit::MascotPose::Rest)));
    pirate.state("", kit::hop(pirateIn(kit::MascotPose::Cheer), 60, 20), right);
    pirate.state("", kit::shake(pirateIn(kit::MascotPose::Sorry), 18), wrong);
    return pirate;
}

Pack pirateChests()
{
    Pack pack{key};
    pack.title = "Pirate Chests";
    ClipBuilder whole;
    whole.place(kit::scenery(kit::Scenery::Beach));
    for (int n = 1; n <= cards; ++n) {
        // Four cards to a row, filled from the left: card 6 has column 1 and row 1, which puts it
        // at (-95, -76).
        const int column = (n - 1) % 4;
        const int row = (n - 1) / 4;
        whole.place(contract::numbered(card, n), wordCards::wordCard(cardSize, orange, word))
            .at(-285 + column * 190.0, -172 + row * 96.0);
    }
    whole.place(verbChest, chestClip()).at(-235, 150).stopped();
    whole.place(adjectiveChest, chestClip()).at(235, 150).stopped();
    whole.place(puzzles::chests::pirate, pirateClip()).height(250).at(0, 300).stopped();

    MovieBuilder& movie = pack.movie();
    movie.place(scene, whole);
    movie.place(victory, wordCards::roundVictory()).hidden().passThrough();
    movie.place(confetti, kit::confetti()).hidden();
    pack.promise(promises());

    pack.music(music, "island");
    pack.sound(instruction, Sound::instruction("Sort them correctly!"));
    // A word may stand in both lists. The insertion fails the second time, so its voice is
    // registered once.
    std::set<std::string_view> voiced;
    for (const WordList list : {WordList{verbWordList}, WordList{adjectiveWordList}}) {
        for (const std::string_view each : list) {
            if (voiced.insert(each).second)
                pack.voice(fmt::format("{}_Voxa", each), each);
        }
    }
    Drawing motif = chest("verbs", red).scaled(0.55);
    pack.item(kit::icon(motif, kit::Scenery::Beach));
    return pack;
}

} // namespace

void addPirateChests(RecipeBook& book)
{
    book.add(key, pirateChests);
}

} // namespace zunto::content
