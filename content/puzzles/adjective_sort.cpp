/*
 * Builds the pack for a game of sorting word cards into two crates beside a moving belt. Small
 * functions draw one prop or clip apiece, and adjectiveSort places them in the movie under names
 * shared with the game, then adds music, spoken words and an icon. Things are placed from back to
 * front, so the order of the calls decides what covers what. The book is given the recipe as a
 * function, so the pack is not built at the time of registering.
 */
#include "content/kit/celebration.h"
#include "content/kit/effects.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/motions.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pack/recipe_book.h"
#include "games/kit/words/parts_of_speech.h"
#include "games/puzzles/contract.h"

#include <set>

namespace zunto::content {
namespace {

using namespace puzzles::sorting;
using namespace palette;

constexpr Size cardSize{210, 84};
constexpr double beltHeight = 112;
constexpr double beltWidth = 1460; ///< Wider than a 20:9 screen at the belt's height.
constexpr Point outOfSight{-4000, -4000};

/// One segment of the belt, about its middle: a rubber top on which the cards ride, marked with arrows that point the
/// way it runs, over a frame of rollers. Its patterns repeat a whole number of times, so that segments join.
Drawing beltSegment()
{
    // The band is centred on the origin and runs from y -56 to 56. That puts top at -10, which
    // leaves 46 for the rubber and 66 for the frame.
    const Rect band = Rect::centred({}, beltWidth, beltHeight);
    const double top = band.y + 46; ///< Where the rubber meets the frame.
    Drawing belt;
    belt.fill(rectangle(band), linear(Colour::rgb(0x4A4E66), Colour::rgb(0x2F3246))); // Square ends.
    belt.fill(rectangle({band.x, band.y, band.width, top - band.y}),
              linear(Colour::rgb(0x9AA1C2), Colour::rgb(0x7C83A3)));
    belt.fill(rectangle({band.x, band.y, band.width, 6}), Colour::rgb(0xC9CEE3));
    belt.fill(rectangle({band.x, top, band.width, 5}), Colour::rgb(0x262838));
    const double mid = (band.y + 6 + top) / 2;
    // The step of 73 goes into the width of 1460 exactly 20 times. The last arrow starts 1407 from
    // the left edge and the next segment's first at 1480, again 73 further on, so change the width
    // and the step only together. The tip is at x, so the arrows point left.
    for (double x = band.x + 20; x < band.right() - 30; x += 73)
        belt.fill(polygon({{x, mid},
                           {x + 16, mid - 15},
                           {x + 30, mid - 15},
                           {x + 14, mid},
                           {x + 30, mid + 15},
                           {x + 16, mid + 15}}),
                  Colour::rgb(0xE4E7F3));
    // The rollers keep the step of the arrows. The last of the 20 is centred 1423 from the left
    // edge and ends at 1440, so the segment's end cuts through none of them.
    for (double x = band.x + 36; x < band.right(); x += 73) {
        belt.fill(circle({x, band.bottom() - 28}, 17), linear(lighter(grey, 0.3), darker(grey, 0.25)));
        belt.fill(circle({x, band.bottom() - 28}, 5), darker(grey, 0.45));
    }
    belt.fill(rectangle({band.x, band.bottom() - 8, band.width, 8}), Colour::rgb(0x23252F));
    return belt;
}

Drawing standArt()
{
    Drawing drawn;
    for (const double x : {-320.0, -110.0, 110.0, 320.0})
        drawn.fill(rectangle({x - 12, -10, 24, 60}, 6), kit::painted(darker(grey, 0.15)));
    drawn.fill(rectangle({-360, -48, 720, 40}, 12), kit::painted(yellow), darker(yellow, 0.3), 4);
    // The twelve slanted stripes start at -340 and end with the one at 320. Their corners reach
    // from -356 to 346, which keeps them on the board between -360 and 360.
    for (double x = -340; x < 340; x += 60)
        drawn.fill(polygon({{x, -44}, {x + 26, -44}, {x + 10, -12}, {x - 16, -12}}), ink.withAlpha(0.7));
    return drawn;
}

/// A card that stands on its origin, with its word.
Art wordCard(Colour border)
{
    ClipBuilder card;
    card.place(kit::card(cardSize, border)).at(0, -cardSize.height / 2);
    // The field is 176 by 58 on a card of 210 by 84, so that a word keeps clear of the coloured
    // border.
    card.place(word, textField(Rect::centred({0, -cardSize.height / 2 - 2}, cardSize.width - 34, cardSize.height - 26),
                               40, ink));
    return card;
}

/// An open crate that stands on its origin, with its label on a plate. From frame 2 it glows and bobs.
Art box(std::string_view holder, Colour colour)
{
    const Path body = polygon({{-150, -230}, {150, -230}, {132, 0}, {-132, 0}}, 14);
    Drawing crate = kit::shaded(body, colour);
    crate.stroke(body, darker(colour, 0.3), 5);
    crate.fill(ellipse({0, -230}, 150, 22), darker(colour, 0.45));
    crate.fill(rectangle(Rect::centred({0, -118}, 220, 76), 16), cream, darker(colour, 0.3), 4);

    // The word field sits in two nested clips, so it is reached through the holder's name, then
    // labelField, then word. The holder is placed without a frame of its own, which keeps the
    // label on both the plain and the lit crate.
    ClipBuilder textHolder;
    textHolder.place(word, textField(Rect::centred({0, -120}, 200, 60), 40, ink));
    ClipBuilder labelHolder;
    labelHolder.place(labelField, textHolder);

    ClipBuilder clip;
    clip.place(crate).onFrame(1);
    Placing& lit = clip.place(Drawing{crate}.add(kit::glow(170, lighter(yellow, 0.4)).moved(0, -240))).from(2);
    // The swell starts and ends at scale 1, at frames 2 and 14, so the lit part can repeat without
    // a jump.
    lit.key(2).scaled(1).key(8).scaled(1.04).key(14).scaled(1);
    clip.place(std::string{holder}, labelHolder);
    clip.stop(1);
    return clip.lasts(14);
}

Art monsterClip()
{
    const kit::Monster looks = kit::monster(3, lighter(teal, 0.05));
    ClipBuilder character;
    character.state(ideal, kit::hop(kit::acting(looks, kit::MonsterMood::Pleased), 36, 18), ideal);
    character.state(thinking, kit::acting(looks, kit::MonsterMood::Rest), thinking);
    ClipBuilder cheer;
    // Two jumps of 60. Each rise is matched by an equal fall, so the moves add up to nothing and
    // the monster ends where it began.
    cheer.place(kit::acting(looks, kit::MonsterMood::Pleased))
        .key(8, Ease::QuadOut)
        .moved(0, -60)
        .key(16, Ease::BounceOut)
        .moved(0, 60)
        .key(24, Ease::QuadOut)
        .moved(0, -60)
        .key(32, Ease::BounceOut)
        .moved(0, 60);
    character.state(victory, cheer.lasts(32), victory);
    return character;
}

Art handClip()
{
    ClipBuilder hand;
    // A press: the hand shrinks to 0.82 by frame 6, is back at full size by frame 12 and rests
    // until frame 14.
    hand.place(kit::hand()).key(6, Ease::QuadOut).scaled(0.82).key(12, Ease::QuadIn).scaled(1);
    return hand.lasts(14);
}

/// The praise after a pair: it springs up, stays a second and fades. The game plays it once, while the belt brings
/// the next pair.
Art praiseClip()
{
    ClipBuilder clip;
    clip.frame(kit::sceneBox()).passThrough();
    Placing& praise = clip.place(kit::wellDone()).height(320).at(0, -40).scaled(0.3).alpha(0);
    // The bare key at 32 holds the pose reached at frame 8. Without it the fade would run from
    // frame 8 to 40 instead of the last 8 frames.
    praise.key(8, Ease::BackOut).scaled(1).alpha(1).key(32).key(40, Ease::QuadIn).alpha(0);
    return clip.lasts(40);
}

Pack adjectiveSort()
{
    Pack pack{key};
    pack.title = "Sort the Words";
    MovieBuilder& movie = pack.movie();
    movie.place(background, kit::scenery(kit::Scenery::Playroom));
    movie.place(puzzles::sorting::monster, monsterClip()).stopped();
    movie.place(stand, standArt());
    for (const char* slider : sliders)
        movie.place(slider, beltSegment());
    movie.place(nounCard, wordCard(orange));
    movie.place(adjectiveCard, wordCard(purple));
    movie.place(boxes[0], box(labelHolders[0], lighter(green, 0.1))).stopped();
    movie.place(boxes[1], box(labelHolders[1], lighter(sky, 0.05))).stopped();
    movie.place(hand, handClip()).stopped().passThrough();
    // The stars, the praise and the confetti wait 4000 to the left and above the scene, stopped,
    // until they are wanted.
    movie.place(stars, kit::once(kit::starBurst())).at(outOfSight).stopped().passThrough();
    movie.place(praise, praiseClip()).at(outOfSight).stopped().passThrough();
    movie.place(puzzles::sorting::confetti, kit::confettiShower(2)).at(outOfSight).hidden().stopped().passThrough();
    movie.place(popup, kit::card({400, 300}, yellow)).hidden();
    pack.promise(promises());

    pack.music(puzzles::sorting::music, "carousel");
    pack.sound(instruction, Sound::instruction("Sort them all: nouns in one box, adjectives in the other."));
    // The set keeps one entry for a word that is dealt more than once or stands in both lists, so
    // each voice is added once. It holds views, so the word lists own the text.
    std::set<std::string_view> spoken;
    for (const std::string_view noun : dealtNouns)
        spoken.insert(noun);
    for (const std::string_view adjective : adjectiveWordList)
        spoken.insert(adjective);
    for (const std::string_view each : spoken)
        pack.voice(std::string{each} + "_Voxa", each);
    Drawing icon;
    // The icon has no field to fill, so its word is drawn as lettering.
    icon.add(kit::card(cardSize, orange)).add(letteringIn(Rect::centred({0, -2}, 180, 60), "big", 44, ink));
    pack.item(kit::icon(icon.scaled(0.6), kit::Scenery::Playroom));
    return pack;
}

} // namespace

void addAdjectiveSort(RecipeBook& book)
{
    book.add(key, adjectiveSort);
}

} // namespace zunto::content
