/*
 * Builds a picnic at which word cards are dragged to two monsters, and one of them can also be
 * shown eating. The words are text fields that lie several named clips deep, and the lists of
 * names from the game give the path to each. The places of the fruits and of the mouths are worked
 * out by functions, so that the drop zones and the hand that shows the drag stay in line with what
 * is drawn.
 */
#include "content/kit/celebration.h"
#include "content/kit/hints.h"
#include "content/kit/icon_frame.h"
#include "content/kit/monsters.h"
#include "content/kit/palette.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shapes.h"
#include "content/lettering/lettering.h"
#include "content/pack/pack.h"
#include "content/pictures/pictures.h"
#include "games/feeding/contract.h"

#include <set>

namespace zunto::content {
namespace {

using namespace feeding::nounCards;
using namespace kit;

constexpr Size cardSize{160, 78}; ///< At least 0.12 of the screen high.
constexpr std::array<int, eaters> eaterKinds{1, 0};
// The drawing of the eaters and the place of their mouths both use this, so a change moves the two
// together.
constexpr double eaterScale = 0.58;
constexpr std::array<Point, eaters> eaterPlaces{Point{55, 205}, Point{278, 205}};
constexpr Point gullet{0, 48}; ///< From the upper lip to the middle of the open mouth.
constexpr std::array<const char*, fruits> fruitWords{"apple", "banana", "pear", "strawberry", "orange", "cherry"};

/// What is placed under the first of the names: each clip holds the next, and the last holds the field.
Art wordIn(std::span<const char* const> names, const Rect& box, double size)
{
    // It is built from the inside out. With three names the field gets the last, one clip around
    // it holds the second, and the caller places the result under the first. There must be at
    // least two names, as the count is unsigned and 2 is taken from it.
    ClipBuilder text;
    text.place(names.back(), textField(box, size, palette::ink));
    Art inner = text;
    for (std::size_t k = names.size() - 2; k >= 1; --k)
        inner = holding(inner, names[k]);
    return inner;
}

/// A word card: its word on frame 1, and on frame 3 the same card with a star, as an example.
Art cardClip()
{
    const Rect field = Rect::centred({0, -1}, cardSize.width - 22, cardSize.height - 16);
    ClipBuilder idle;
    idle.place(card(cardSize, palette::sky));
    // The first name belongs to the state itself, further down, so the path inside the state
    // starts at the second.
    idle.place(idleText[1], wordIn(std::span{idleText}.subspan(1), field, 34));
    ClipBuilder example;
    example.place(card(cardSize, palette::yellow));
    // Centred on the card's top left corner, at -80, -39, so half of the star hangs over each
    // edge.
    example.place(
        shape(Form::Star, palette::yellow).fitted(Rect::centred({-cardSize.width / 2, -cardSize.height / 2}, 46, 46)));
    example.place(fedText[1], wordIn(std::span{fedText}.subspan(1), field, 34));

    ClipBuilder clip;
    clip.state("", idle, idleText[0]);
    // An unnamed repeat of the plain card, which keeps the example on frame 3.
    clip.state("", idle);
    clip.state("", example, fedText[0]);
    return clip;
}

/// An eater: hungry, then holding up the noun that it was fed, and the first one eating a fruit over it.
Art eaterClip(int k)
{
    const Monster who = monster(eaterKinds[std::size_t(k)]);
    // Held up over its belly, a size larger than the cards so that the word reads from afar.
    const Point cardAt{0, -92};
    // This gives 240 by 117, and the field inside it is 210 by 95.
    const Size held{cardSize.width * 1.5, cardSize.height * 1.5};
    const Rect field = Rect::centred(cardAt, held.width - 30, held.height - 22);
    const Drawing shown = card(held, palette::green).moved(cardAt.x, cardAt.y);
    ClipBuilder fed;
    fed.place(acting(who, MonsterMood::Pleased));
    fed.place(shown);
    fed.place(fedText[1], wordIn(std::span{fedText}.subspan(1), field, 52));

    ClipBuilder clip;
    clip.state("", acting(who, MonsterMood::Hungry));
    clip.state("", fed, fedText[0]);
    // Only the first eater has a third state, so the second must not be sent to it.
    if (k == 0) {
        ClipBuilder chewing;
        chewing.place(acting(who, MonsterMood::Eating));
        chewing.place(shown);
        // Here the whole list is passed, since the state has a name of its own that is not part of
        // the path.
        chewing.place(eatingText[0], wordIn(eatingText, field, 52));
        clip.state("", chewing.lasts(3 * chewFrames + 4).stop(3 * chewFrames + 4), eating);
    }
    return clip;
}

Point mouthOf(int k)
{
    // The mouth is measured in the monster's own drawing, so it is scaled before the eater's place
    // is added: the 48 of the gullet becomes about 28 in the scene.
    return eaterPlaces[std::size_t(k)] + (monster(eaterKinds[std::size_t(k)]).mouth + gullet) * eaterScale;
}

Point fruitPlace(int k)
{
    // Three to a row, 95 apart: k = 4 lies at -235, 230. The cloth, from -395 to -75 across and
    // from 75 to 285 down, has to reach around all of them.
    return {-330 + 95.0 * (k % 3), 135 + 95.0 * (k / 3)};
}

} // namespace

Pack feedFruitsNouns()
{
    Pack pack{feeding::nounCards::pack, key};
    ClipBuilder all;
    all.place(scenery(Scenery::Garden));
    // A checked picnic cloth under the fruits.
    const Rect spread = Rect::centred({-235, 180}, 320, 210);
    Drawing cloth;
    cloth.fill(rectangle(spread, 30), palette::cream, palette::lighter(palette::red, 0.2), 5);
    const Colour check = palette::lighter(palette::red, 0.35).withAlpha(0.45);
    // Stripes 26 wide with gaps of 30. They start at -355, and the fifth ends at -105, inside the
    // cloth's edge at -75; where they cross the three that run the other way, the see-through
    // colour doubles and makes the checks.
    for (double x = spread.x + 40; x < spread.x + spread.width - 20; x += 56)
        cloth.fill(rectangle({x, spread.y + 6, 26, spread.height - 12}), check);
    for (double y = spread.y + 30; y < spread.y + spread.height - 20; y += 56)
        cloth.fill(rectangle({spread.x + 6, y, spread.width - 12, 26}), check);
    all.place(cloth);
    for (int k = 0; k < eaters; ++k) {
        all.place(contract::numbered(eater, k + 1), eaterClip(k)).at(eaterPlaces[std::size_t(k)]).scaled(eaterScale);
        // The zone has a frame but no picture, and stands beside the eater in the scene, so the
        // eater's scale does not shrink it.
        all.place(contract::numbered(zone, k + 1), Drawing{}.frame(Rect::centred({}, 140, 130)))
            .at(mouthOf(k))
            .passThrough();
    }
    const Art word = cardClip();
    for (int k = 0; k < cards; ++k)
        all.place(contract::numbered(feeding::nounCards::card, k + 1), word)
            .at(k % 2 ? -140 : -308, k < 2 ? -178 : -84);
    // The card after the last one that can be picked stands apart from the two rows, above the
    // eaters.
    all.place(contract::numbered(feeding::nounCards::card, cards + 1), word).at(166, -232).stopped();
    for (int k = 0; k < fruits; ++k)
        all.place(contract::numbered(fruit, k + 1), picture(fruitWords[std::size_t(k)], 82)).at(fruitPlace(k));
    // It goes from the second fruit, the banana, to the first eater, the one with an eating state.
    all.place(feeding::nounCards::hand, draggingHand(fruitPlace(1), mouthOf(0))).hidden().passThrough();
    all.place(victory, wellDone()).at(166, -40).scaled(0.8).hidden().stopped().passThrough();
    all.place(contract::confetti, confetti()).hidden();
    pack.movie().place(scene, all);
    pack.promise(promises());

    std::set<std::string_view> voiced;
    for (const std::string_view noun : nounWordList) {
        // A noun may stand in the list more than once, and its voice is added only the first time.
        if (voiced.insert(noun).second)
            pack.voice(std::string{noun} + "_Voxa", noun);
    }
    pack.sound(instruction, Sound::instruction("Drag the nouns!"));
    pack.music(music, "sunny");

    Drawing motif = acting(monster(eaterKinds[0]), MonsterMood::Hungry).still().scaled(0.55).moved(20, 80);
    motif.add(picture("apple", 90).moved(-80, 40));
    pack.item(icon(motif, Scenery::Garden));
    return pack;
}

} // namespace zunto::content
