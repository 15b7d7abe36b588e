/*
 * Makes the insect deck from a table through placePictureDeck. It sets neither voices nor pose, so
 * the defaults hold: words under "zz_Games/" and a waving mascot.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

// Of the insects that fly, only the bee brings its own sound, in place of "flutter"; the others
// keep that, and all of them land with "plop".
constexpr auto insects = std::to_array<PictureCard>({
    {"ant", red, Garden, Trick::Dance},
    {"bee", yellow, Garden, Trick::Fly, "bee"},
    {"beetle", green, Forest, Trick::Dance},
    {"butterfly", blue, Meadow, Trick::Fly},
    {"caterpillar", lime, Garden, Trick::Dance},
    {"cricket", orange, Night, Trick::Bounce, "cricket"},
    {"dragonfly", teal, Meadow, Trick::Fly},
    {"firefly", yellow, Night, Trick::Fly},
    {"fly", sky, Farm, Trick::Fly},
    {"grasshopper", green, Meadow, Trick::Bounce},
    {"ladybug", red, Garden, Trick::Fly},
    {"mosquito", purple, Forest, Trick::Fly},
});

} // namespace

/// Insects that fly, hop and crawl about when they are tapped.
Pack flashCardInsects()
{
    Pack pack{flashcards::decks::insects.key};
    placePictureDeck(pack, insects,
                     {.rootFrame = flashcards::decks::insects.rootFrame,
                      .icon = {"butterfly", "ladybug", "bee"},
                      .iconColour = lime});
    return pack;
}

} // namespace zunto::content
