/*
 * Describes a deck of twelve animal flash cards as a table and hands it to the shared deck
 * builder, which places it in the pack. The function adds just the root frame, the icon's animals
 * and the icon's colour.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

// Each row ends with the name of its sound, which here equals the word. The three words given for
// the icon are rows of this table.
constexpr auto animals = std::to_array<PictureCard>({
    {"bear", brown, Forest, Trick::Dance, "bear"},
    {"cat", orange, Garden, Trick::Somersault, "cat"},
    {"cow", sky, Farm, Trick::Bounce, "cow"},
    {"dog", pink, Meadow, Trick::Bounce, "dog"},
    {"elephant", purple, Jungle, Trick::Dance, "elephant"},
    {"frog", green, Garden, Trick::Bounce, "frog"},
    {"goat", wood, Snow, Trick::Bounce, "goat"},
    {"horse", orange, Farm, Trick::Somersault, "horse"},
    {"lion", yellow, Jungle, Trick::Dance, "lion"},
    {"monkey", brown, Jungle, Trick::Somersault, "monkey"},
    {"pig", pink, Farm, Trick::Dance, "pig"},
    {"sheep", lime, Meadow, Trick::Bounce, "sheep"},
});

} // namespace

/// Animals that call out and jump about when they are tapped. The deck goes round and round.
Pack flashCardAnimals()
{
    Pack pack{flashcards::decks::animals.key};
    placePictureDeck(
        pack, animals,
        {.rootFrame = flashcards::decks::animals.rootFrame, .icon = {"cow", "lion", "elephant"}, .iconColour = yellow});
    return pack;
}

} // namespace zunto::content
