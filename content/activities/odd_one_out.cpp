/*
 * Builds two packs in which the child finds the picture that does not belong: a phonics lesson
 * with cards, and a sea act with a turtle among other animals. Both make four sets of four
 * pictures and mark the odd one by its clip name alone, since it is otherwise built like its
 * neighbours. In a lesson the odd card's place is drawn at random and the hint follows it; in the
 * sea act it is fixed. The lesson's letter drives the sign, the colours, the seed and the names of
 * the pack.
 */
#include "content/activities/letter_sign.h"
#include "content/kit/effects.h"
#include "content/kit/endings.h"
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
#include "games/activities/contract.h"
#include "runtime/base/random.h"

#include <array>

namespace zunto::content {
namespace {

namespace odd = activities::odd;
using enum kit::Scenery;

/// Three pictures that begin with the letter, and the odd one, which does not.
struct Set {
    // Laid out from left to right in this order, skipping the place that the odd one takes.
    std::array<std::string_view, 3> alike;
    std::string_view odd;
};

/// Each lesson's word is spoken at the end; a lesson with a finished picture shows it first.
struct Lesson {
    // Lower case is expected: the capital and the letter's number are both worked out from its
    // distance to 'a'.
    char letter;
    std::string_view word;
    kit::Scenery place;
    std::array<Set, 4> sets;
    int answers; ///< How many sets the child solves: the others are never seen.
    bool finale;
};

// Lesson number 1 is the first row, and the count given to the recipe book must not exceed the
// rows here.
const Lesson lessons[] = {
    {'b',
     "bus",
     TownRoad,
     {{{{"banana", "bear", "boat"}, "cat"},
       {{"bell", "bee", "book"}, "sun"},
       {{"bus", "bed", "bike"}, "fish"},
       {{"butterfly", "bread", "balloon"}, "apple"}}},
     4,
     true},
    {'h',
     "horse",
     Farm,
     {{{{"hat", "house", "horse"}, "dog"},
       {{"heart", "helicopter", "hamburger"}, "moon"},
       {{"hen", "hammer", "harp"}, "car"},
       {{"hippo", "honey", "hedgehog"}, "tree"}}},
     3,
     false},
    {'m',
     "mouse",
     Garden,
     {{{{"moon", "monkey", "mushroom"}, "duck"},
       {{"mango", "milk", "mouse"}, "kite"},
       {{"magnet", "mirror", "mermaid"}, "egg"},
       {{"melon", "microphone", "motorcycle"}, "pig"}}},
     4,
     false},
    {'s',
     "sun",
     Beach,
     {{{{"sun", "star", "snail"}, "ball"},
       {{"spoon", "seal", "sofa"}, "hat"},
       {{"sandwich", "soup", "sled"}, "cow"},
       {{"spider", "swan", "saw"}, "owl"}}},
     4,
     true},
};

constexpr Point middle{kit::wideScene / 2, kit::sceneHeight / 2};
/// Where the four cards of a set stand, within what a 4:3 screen shows.
constexpr double cardSpacing = 205;
constexpr double cardsY = middle.y + 70;
// At a spacing of 205, cards 180 wide leave gaps of 25. The outer centres lie 307.5 from the
// middle, so the row is 795 wide in all.
constexpr Size cardSize{180, 196};

/// A picture on a card, which floats a little. Its bounds are the card's.
Art pictureCard(std::string_view word, Colour border, int beat)
{
    // The shadow goes in first, so that the card lies over it.
    Drawing card = kit::groundShadow(150).moved(0, cardSize.height / 2 + 14);
    card.add(kit::card(cardSize, border)).add(picture(word, 136));
    // The last value differs by place, 64, 71, 78 and 85, so the four cards do not float in step.
    return kit::floating(card, 6, 64 + 7 * beat);
}

/// The odd one stands in a place drawn for each set, so that it is not always in one spot.
Art setOf(const Set& set, int oddPlace, int number)
{
    ClipBuilder clip;
    // Counts the alike words apart from the places. With oddPlace 1, places 0, 2 and 3 take words
    // 0, 1 and 2. The odd place must be from 0 to 3, or a fourth alike word would be read past the
    // array.
    int alike = 0;
    for (int place = 0; place < 4; ++place) {
        // Places 0 to 3 give x of -307.5, -102.5, 102.5 and 307.5 from the middle. These are
        // positions in the scene, so the set is placed into the content without an offset of its
        // own.
        const Point at = middle + Point{(place - 1.5) * cardSpacing, cardsY - middle.y};
        const Colour border = palette::bright(number * 4 + place);
        if (place == oddPlace) {
            // This name is what tells the odd card from the rest; the others are named by word and
            // place, such as "bear_2".
            clip.place(odd::oddPicture(set.odd), pictureCard(set.odd, border, place)).at(at);
            continue;
        }
        const std::string_view word = set.alike[alike++];
        clip.place(fmt::format("{}_{}", word, place + 1), pictureCard(word, border, place)).at(at);
    }
    // The same x as the odd card, and 53 below its centre (98 - 45), so the hand points at the
    // lower part of the card. Any change to the card positions above must be made here too.
    const Point under = middle + Point{(oddPlace - 1.5) * cardSpacing, cardsY - middle.y + cardSize.height / 2 - 45};
    // Placed last, so it lies over the cards, and taps pass through it to the card.
    clip.place(odd::hint, kit::tappingHand()).at(under).passThrough();
    return clip;
}

/// The word's picture, large and happy, with glints about it.
Art finale(const Lesson& lesson)
{
    // Drawn about its own origin, since the caller sets its position.
    ClipBuilder clip;
    Drawing card = kit::card({300, 310}, palette::yellow).add(picture(lesson.word, 200).moved(0, -30));
    card.add(kit::spelled(lesson.word, lesson.letter, {-130, 90, 260, 60}, 52));
    clip.place(kit::bouncing(card, 20, 30));
    clip.place(kit::twinkles({-260, -200, 520, 400}, 12, palette::yellow)).passThrough();
    return clip;
}

Drawing oddIcon(const Lesson& lesson)
{
    const Set& set = lesson.sets.front();
    Drawing motif;
    motif.add(kit::card({150, 160}, palette::sky).rotated(-10).moved(-95, 20))
        .add(picture(set.alike[0], 110).moved(-95, 20));
    motif.add(kit::card({150, 160}, palette::pink).rotated(10).moved(95, 20))
        .add(picture(set.alike[1], 110).moved(95, 20));
    // The odd card is added after the two tilted ones, so it overlaps them in front, with the mark
    // on top.
    motif.add(kit::card({160, 170}, palette::yellow).moved(0, -10)).add(picture(set.odd, 120).moved(0, -10));
    motif.add(kit::rightMark().scaled(0.7).moved(60, -80));
    return kit::icon(motif, palette::lighter(palette::bright(lesson.letter), 0.3));
}

} // namespace

Pack oddOneOutActivity(int lessonNumber)
{
    const Lesson& lesson = lessons[lessonNumber - 1];
    const char capital = char(lesson.letter - 'a' + 'A');
    Pack pack{"Phonics", fmt::format("odd{}", capital)};
    pack.title = fmt::format("Odd One Out {}", capital);

    ClipBuilder content;
    content.clipTo(rectangle({0, 0, kit::wideScene, kit::sceneHeight}));
    content.place(kit::scenery(lesson.place)).at(middle);
    content.place(letterSign(lesson.letter)).at(middle + Point{0, -205});
    // Seeding with the letter makes the places come out the same each time this lesson is built.
    // One number is drawn for each set, in order, so another draw in between would move the odd
    // cards of the sets after it.
    Random random{static_cast<std::uint64_t>(lesson.letter)};
    for (int k = 0; k < 4; ++k)
        content.place(odd::setNamed(std::to_string(k + 1)), setOf(lesson.sets[k], random.randomRange(0, 3), k));
    if (lesson.finale)
        content.place(odd::finished, finale(lesson)).at(middle + Point{0, 75}).passThrough();
    pack.movie().place(activities::content, content);
    // Four sets are built and promised whatever the lesson's answers, which only limits how many
    // are asked for in the item below.
    pack.promise(odd::promises(4));
    kit::placeEndScreen(pack.movie());

    const std::string right = "odd one found";
    pack.sound(right, Sound::effect("chimes"));
    pack.voice(lesson.word, lesson.word);
    const std::string instruction = fmt::format("odd one out {}", lesson.letter);
    pack.commonSound(
        "zz_Games/" + instruction,
        Sound::instruction(fmt::format("Three of them begin with /{}/. Tap the one that does not!", lesson.letter)));
    pack.item(fmt::format("{}_odd", lesson.word), oddIcon(lesson))
        .letter(lesson.letter - 'a' + 1)
        .activity(odd::key, lesson.answers, {std::string{lesson.word}, right}, instruction);
    return pack;
}

/// Three of a kind and a turtle, in each set of the sea: the turtle is the odd one, as its voice says.
Pack oddOut()
{
    namespace water = odd::water;
    Pack pack{water::pack, water::key};
    pack.title = "Find the Odd One";
    // Laid out about the origin, so positions here have no middle added.
    ClipBuilder act;
    act.place(kit::scenery(SeaBed));
    const std::string_view kinds[] = {"fish", "crab", "octopus", "jellyfish"};
    int number = 0;
    for (const std::string_view kind : kinds) {
        ClipBuilder set;
        for (int place = 0; place < 4; ++place) {
            // Gives x of -300, -100, 100 and 300, with y alternating between 40 and 70 so that the
            // row looks loose.
            const Point at{(place - 1.5) * 200, 40.0 + (place % 2) * 30};
            const Drawing bubble = Drawing{}.fill(circle({}, 86), palette::white.withAlpha(0.35));
            // The turtle is always at place 0, on the left, and bears the contract's name. The
            // others are numbered from 1, such as "crab_1" to "crab_3".
            const std::string name = place == 0 ? water::odd : fmt::format("{}_{}", kind, place);
            set.place(name,
                      kit::floating(Drawing{bubble}.add(picture(place == 0 ? "turtle" : kind, 140)), 8, 60 + 9 * place))
                .at(at);
        }
        // Raised before use, so the sets are numbered 1 to 4, and the final value is the count
        // that is promised below.
        act.place(contract::numbered(odd::set, ++number), set);
    }
    // The burst enters on frame 2 and the clip stops on frame 1, so nothing is seen until it is
    // played.
    ClipBuilder stars;
    stars.place(kit::starBurst()).from(2);
    act.place(water::stars, stars.stop(1)).passThrough();
    pack.movie().place("mainAct", act);
    kit::placeCelebration(pack.movie());
    pack.promise(water::promises(number));
    pack.music(water::music, "ocean");
    pack.sound(water::instruction, Sound::instruction("Find the odd one out!"));
    Drawing motif = picture("fish", 120).moved(-80, 40);
    motif.add(picture("fish", 120).moved(80, 40)).add(picture("turtle", 150).moved(0, -50));
    pack.item(kit::icon(motif, palette::lighter(palette::teal, 0.3)));
    return pack;
}

} // namespace zunto::content
