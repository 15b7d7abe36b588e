/*
 * Registers the flash-card decks, all with the same driver class and each under the name of its
 * pack.
 */
#include "games/drivers.h"

#include "games/flashcards/flash_card_deck.h"
#include "games/kit/driver_registry.h"

namespace zunto {

// Key and rules have to come from the same deck constant, or a pack would be played with another
// deck's card sizes, labels and sounds. A new deck of this kind needs its own line here.
void addFlashCardDrivers(DriverRegistry& registry)
{
    registry.add<FlashCardDeck>(fruitDeck.pack, fruitDeck);
    registry.add<FlashCardDeck>(shapeDeck.pack, shapeDeck);
    registry.add<FlashCardDeck>(insectDeck.pack, insectDeck);
    registry.add<FlashCardDeck>(vegetableDeck.pack, vegetableDeck);
    registry.add<FlashCardDeck>(foodDeck.pack, foodDeck);
    registry.add<FlashCardDeck>(animalDeck.pack, animalDeck);
    registry.add<FlashCardDeck>(vehicleDeck.pack, vehicleDeck);
    registry.add<FlashCardDeck>(birdDeck.pack, birdDeck);
    registry.add<FlashCardDeck>(houseDeck.pack, houseDeck);
    registry.add<FlashCardDeck>(professionDeck.pack, professionDeck);
    registry.add<FlashCardDeck>(actionDeck.pack, actionDeck);
    registry.add<FlashCardDeck>(bodyDeck.pack, bodyDeck);
    registry.add<FlashCardDeck>(oppositeDeck.pack, oppositeDeck);
}

} // namespace zunto
