/*
 * Makes the food deck from a table by handing it to placePictureDeck, which builds the scenes,
 * cards, voices and icon. The icon's words must be rows of the table, as their border colours are
 * looked up there.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

// A row without a sound keeps its trick's own: bread opens with "boing", while the cookie's
// "crunch" replaces "swish" and the later "ding" stays.
constexpr auto foods = std::to_array<PictureCard>({
    {"bread", wood, Kitchen, Trick::Bounce},
    {"cake", pink, Playroom, Trick::Dance, "yay"},
    {"cheese", yellow, Farm, Trick::Somersault},
    {"cookie", brown, Kitchen, Trick::Spin, "crunch"},
    {"egg", orange, Farm, Trick::Bounce},
    {"milk", sky, Farm, Trick::Dance, "slurp"},
    {"pancakes", orange, Kitchen, Trick::Somersault},
    {"pizza", red, Kitchen, Trick::Spin, "yum"},
    {"rice", teal, Kitchen, Trick::Bounce},
    {"salad", green, Garden, Trick::Dance, "crunch"},
    {"sandwich", orange, Beach, Trick::Somersault, "chomp"},
    {"soup", purple, Snow, Trick::Dance, "slurp"},
});

} // namespace

/// Good things to eat, each spoken from the deck's own pack.
Pack flashCardFood()
{
    Pack pack{flashcards::decks::food.key};
    placePictureDeck(pack, foods,
                     {.rootFrame = flashcards::decks::food.rootFrame,
                      .voices = Voices::Pack,
                      .icon = {"sandwich", "cake", "pizza"},
                      .iconColour = orange});
    return pack;
}

} // namespace zunto::content
