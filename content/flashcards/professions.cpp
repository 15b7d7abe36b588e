/*
 * Builds the professions deck from a table with one row for each card: the word, its colour, the
 * scene, the trick and a sound. The rows become cards first, four of these then get a new resting
 * picture with a tool beside the worker, and the finished cards go into the pack along with the
 * table and the deck's settings. The words tie the two tables together, so a worker renamed in one
 * must be renamed in the other.
 */
#include "content/flashcards/deck.h"
#include "content/kit/palette.h"
#include "content/pictures/pictures.h"
#include "games/flashcards/contract.h"

#include <algorithm>

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

constexpr auto professions = std::to_array<PictureCard>({
    {"artist", purple, Playroom, Trick::Dance, "swish"},
    {"astronaut", sky, Space, Trick::Fly, "rocket"},
    {"builder", yellow, BuildingSite, Trick::Bounce, "hammer"},
    {"chef", orange, Kitchen, Trick::Dance, "sizzle"},
    {"doctor", teal, Bedroom, Trick::Bounce, "ding"},
    {"farmer", green, Farm, Trick::Dance, "cow"},
    {"firefighter", red, TownRoad, Trick::Bounce, "fire engine"},
    {"mechanic", blue, BuildingSite, Trick::Somersault, "rattle"},
    {"pilot", sky, Sky, Trick::Fly, "plane"},
    {"police officer", blue, TownRoad, Trick::Bounce, "whistle"},
    {"scientist", lime, Playroom, Trick::Spin, "bubbles"},
    {"teacher", pink, Playroom, Trick::Dance, "bell"},
});

/// What those whose picture holds nothing of their work have by them.
constexpr auto tools = std::to_array<std::pair<std::string_view, std::string_view>>({
    {"astronaut", "rocket"},
    {"builder", "hammer"},
    {"pilot", "airplane"},
    {"police officer", "police car"},
});

} // namespace

/// People at their work, each where the work is done. Every tap on a card clicks, and the words are the voices' own.
Pack flashCardProfession()
{
    Pack pack{flashcards::decks::professions.key};
    std::vector<FlashCard> cards = pictureCards(pack, professions);
    for (const auto& [worker, tool] : tools) {
        // Each worker in tools has to be a word in professions, because the result of the search
        // is dereferenced without a test for the end.
        FlashCard& card = *std::ranges::find(cards, worker, &FlashCard::word);
        // The shift up and to the left moves the worker alone, since the tool is added afterwards
        // with a place of its own at the lower right.
        card.resting = picture(worker, 0.9 * flashCardPicture)
                           .moved(-24, -8)
                           .add(picture(tool, 0.42 * flashCardPicture).moved(92, 82));
    }
    placePictureDeck(pack, cards, professions,
                     {.rootFrame = flashcards::decks::professions.rootFrame,
                      .voices = Voices::Vocals,
                      .icon = {"farmer", "chef", "doctor"},
                      .iconColour = purple});
    return pack;
}

} // namespace zunto::content
