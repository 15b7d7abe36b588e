/*
 * Builds the vegetables deck straight from its table, with no card changed on the way. Each row
 * gives a word, a colour, a place and a trick, and stops there, without the sound that the rows
 * for professions add.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

constexpr auto vegetables = std::to_array<PictureCard>({
    {"broccoli", green, Garden, Trick::Somersault},
    {"cabbage", lime, Farm, Trick::Bounce},
    {"carrot", orange, Farm, Trick::Dance},
    {"corn", yellow, Farm, Trick::Somersault},
    {"cucumber", green, Garden, Trick::Dance},
    {"eggplant", purple, Kitchen, Trick::Bounce},
    {"onion", wood, Kitchen, Trick::Somersault},
    {"peas", lime, Garden, Trick::Dance},
    {"pepper", green, Kitchen, Trick::Bounce},
    {"potato", brown, Farm, Trick::Somersault},
    {"pumpkin", orange, Farm, Trick::Bounce},
    {"tomato", red, Garden, Trick::Dance},
});

} // namespace

/// Vegetables fresh from the garden, which jump about when they are tapped.
Pack flashCardVegetable()
{
    Pack pack{flashcards::decks::vegetables.key};
    // The table is handed over as it is, which suits a deck whose cards need no changes. A deck
    // that alters single cards calls pictureCards first and passes the altered cards as well.
    placePictureDeck(pack, vegetables,
                     {.rootFrame = flashcards::decks::vegetables.rootFrame,
                      .icon = {"broccoli", "corn", "carrot"},
                      .iconColour = green,
                      .roomBelow = 44});
    return pack;
}

} // namespace zunto::content
