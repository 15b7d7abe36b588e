#include "games/drivers.h"

#include "games/kit/driver_registry.h"
#include "games/flashcards/flash_card_deck.h"

namespace zunto {

void addFlashCardDrivers(DriverRegistry& registry)
{
    registry.add<FlashCardDeck>("FlashCardsASFILES.FlashCardFruits", fruitDeck);
}

} // namespace zunto
