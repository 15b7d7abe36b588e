/*
 * Builds the fruit deck, in which a fruit wakes up with a laughing face when it is tapped. For
 * each row of the table, harvest makes a scene with a basket, and flashCardFruits adds the plain
 * picture for rest and the same picture with a face for the trick. The finished cards go straight
 * to placeDeck, with its default voices.
 */
#include "content/flashcards/deck.h"
#include "content/kit/face.h"
#include "content/kit/icon_frame.h"
#include "content/kit/mascot.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/shading.h"
#include "content/pictures/pictures.h"
#include "content/pictures/treatments.h"
#include "games/flashcards/contract.h"

#include <cmath>
#include <map>
#include <numbers>

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

// The face's place and width are measured on the picture at flashCardPicture size, so they have to
// change along with that constant.
struct Fruit {
    const char* word;
    Colour colour;
    kit::Scenery place;
    Point face; ///< Where it wakes up when it is tapped, and how wide that face is.
    double faceWidth;
};

constexpr auto fruits = std::to_array<Fruit>({
    {"apple", red, Meadow, {0, 30}, 130},
    {"banana", yellow, Jungle, {-34, -44}, 66},
    {"orange", orange, Farm, {0, 24}, 130},
    {"pear", lime, Garden, {0, 50}, 110},
    {"grapes", purple, Kitchen, {-6, 26}, 120},
    {"strawberry", pink, Garden, {-10, 24}, 120},
    {"watermelon", green, Beach, {0, 6}, 110},
    {"pineapple", teal, Beach, {0, 62}, 100},
    {"peach", pink, Meadow, {0, 24}, 130},
    {"lemon", sky, Kitchen, {0, 14}, 120},
    {"cherries", red, Forest, {52, 72}, 80},
    {"mango", orange, Jungle, {6, 20}, 120},
    {"plum", blue, Farm, {-6, 30}, 120},
    {"kiwi", lime, Forest, {-10, 0}, 110},
});

/// Zunto has brought a basket of the fruit, and every tap drops one more into it.
Art harvest(const Fruit& fruit, const Art& scenery)
{
    constexpr Point basket{-318, 138};
    constexpr double basketScale = 0.72;
    ClipBuilder background = cardScene(scenery, picture(fruit.word, 42));
    const Drawing piece = picture(fruit.word, 70);
    // The order of placing is the depth: the basket's back, then the dropped pieces, then the load
    // with the basket's front, so that the pieces fall in between. The scale is applied to the
    // drawing because arriveIn ends at scale 1.
    arriveIn(background, kit::groundShadow(220).moved(0, 66).add(kit::basketBack()).scaled(basketScale), basket);
    dropOnTaps(background, piece, basket, {{-24, -82}, {28, -80}, {0, -116}});
    Drawing load;
    for (const double x : {-46, 46, 0})
        load.add(piece.rotated(x / 4).moved(x, x == 0 ? -40 : -48));
    arriveIn(background, load.add(kit::basketFront(fruit.colour).scaled(basketScale)), basket);
    return background;
}

} // namespace

Pack flashCardFruits()
{
    std::map<kit::Scenery, Art> sceneries;
    std::vector<FlashCard> cards;
    for (const Fruit& fruit : fruits) {
        if (!sceneries.contains(fruit.place))
            sceneries[fruit.place] = kit::livelyScenery(fruit.place);
        const Art whole = picture(fruit.word, flashCardPicture);
        // The trick follows from the number of cards made before this one, taking the first three
        // of Trick in turn: apple 0 is Bounce, banana 1 Somersault, orange 2 Dance, and pear 3 is
        // Bounce again.
        cards.push_back({.word = fruit.word,
                         .colour = fruit.colour,
                         .resting = whole,
                         .tickled = kit::withFace(whole, fruit.face, fruit.faceWidth, kit::Mood::Laughing),
                         .trick = Trick(cards.size() % 3),
                         .background = harvest(fruit, sceneries[fruit.place])});
    }
    Pack pack{flashcards::decks::fruits.key};
    placeDeck(pack, flashcards::decks::fruits.rootFrame, cards);
    pack.item(kit::icon(
        fanOfCards({{picture("grapes", 124), purple}, {picture("banana", 124), orange}, {picture("apple", 124), red}}),
        lime, kit::IconKind::FlashCards));
    return pack;
}

} // namespace zunto::content
