/*
 * Builds the vehicles deck from a table of words, colours, places, tricks and, for most rows, a
 * sound. The cards are made first, then the tractor and the train are changed in place, and only
 * then does the whole set go into the pack.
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

constexpr auto vehicles = std::to_array<PictureCard>({
    {"airplane", sky, Sky, Trick::Fly, "plane"},
    {"ambulance", red, TownRoad, Trick::Drive, "siren"},
    {"bicycle", teal, Meadow, Trick::Drive, "bicycle bell"},
    {"boat", orange, Beach, Trick::Rock},
    {"bus", yellow, TownRoad, Trick::Drive, "bus"},
    {"car", red, TownRoad, Trick::Drive, "car"},
    {"fire engine", red, TownRoad, Trick::Drive, "fire engine"},
    {"helicopter", yellow, Sky, Trick::Fly, "helicopter"},
    {"rocket", blue, Space, Trick::Fly, "rocket"},
    {"ship", blue, Beach, Trick::Rock, "ship"},
    {"tractor", green, Farm, Trick::Drive},
    {"train", purple, Meadow, Trick::Drive, "train"},
});

} // namespace

/// Vehicles that start up and go when they are tapped. The train is shown larger than the rest, and the tractor's
/// engine is the deck's own sound.
Pack flashCardVehicle()
{
    Pack pack{flashcards::decks::vehicles.key};
    std::vector<FlashCard> cards = pictureCards(pack, vehicles);
    // Gives an iterator into cards, so it holds only while cards neither grows nor shrinks. The
    // word has to be in the table, as the callers use the result without a test for the end.
    const auto named = [&](std::string_view word) { return std::ranges::find(cards, word, &FlashCard::word); };
    // The tractor has no sound in its row. Its cue is set here by hand, and the sound is put in
    // the pack under the name with which that cue ends.
    named("tractor")->cue = "PS_14_Tractor1";
    pack.sound("Tractor1", Sound::effect("tractor"));
    const auto train = named("train");
    train->key = "12";
    train->large = true;
    // The picture is made afresh at 1.2 times the usual size, which replaces the resting picture
    // that pictureCards gave the train.
    train->resting = picture("train", 1.2 * flashCardPicture);
    placePictureDeck(pack, cards, vehicles,
                     {.rootFrame = flashcards::decks::vehicles.rootFrame,
                      .icon = {"bus", "airplane", "car"},
                      .iconColour = blue,
                      .roomBelow = 44});
    return pack;
}

} // namespace zunto::content
