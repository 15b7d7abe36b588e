#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "games/flashcards/contract.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

constexpr auto actions = std::to_array<PictureCard>({
    {"climb", green, Forest, Trick::Climb},
    {"dance", red, Playroom, Trick::Dance, "xylophone"},
    {"juggle", orange, Playroom, Trick::Bounce, "pop"},
    {"lift", purple, Playroom, Trick::Climb, "boing"},
    {"ride", teal, TownRoad, Trick::Drive, "bicycle bell"},
    {"row", blue, Beach, Trick::Rock, "water"},
    {"run", yellow, Meadow, Trick::Drive, "whoosh"},
    {"ski", sky, Snow, Trick::Drive, "swish"},
    {"surf", teal, Beach, Trick::Rock, "waves"},
    {"swim", blue, Beach, Trick::Rock, "splash"},
    {"walk", lime, Garden, Trick::Drive, "tock"},
});

} // namespace

/// Someone doing each thing, who does it again when tapped. The words come with the deck, which goes round and round.
Pack flashCardActionWords()
{
    Pack pack{flashcards::decks::actions.key};
    placePictureDeck(pack, actions,
                     {.rootFrame = flashcards::decks::actions.rootFrame,
                      .voices = Voices::Pack,
                      .icon = {"swim", "climb", "run"},
                      .iconColour = sky});
    return pack;
}

} // namespace zunto::content
