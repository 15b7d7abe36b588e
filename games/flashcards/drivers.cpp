#include "games/drivers.h"

#include "games/flashcards/flash_card_deck.h"
#include "games/flashcards/opposites_deck.h"
#include "games/kit/driver_registry.h"

namespace zunto {

void addFlashCardDrivers(DriverRegistry& registry)
{
    registry.add<FlashCardDeck>("FlashCardFruits", fruitDeck);
    registry.add<FlashCardDeck>("FlashCardShapes", shapeDeck);
    registry.add<FlashCardDeck>("FlashCardInsects", insectDeck);
    registry.add<FlashCardDeck>("FlashCardVegetable", vegetableDeck);
    registry.add<FlashCardDeck>("FlashCardFood", foodDeck);
    registry.add<FlashCardDeck>("FlashCardAnimals", animalDeck);
    registry.add<FlashCardDeck>("FlashCardVehicle", vehicleDeck);
    registry.add<FlashCardDeck>("FlashCardBirds", birdDeck);
    registry.add<FlashCardDeck>("FlashCardMyHouse", houseDeck);
    registry.add<FlashCardDeck>("FlashCardProfession", professionDeck);
    registry.add<FlashCardDeck>("FlashCardActionWords", actionDeck);
    registry.add<FlashCardDeck>("FlashCardPartsOfTheBody", bodyDeck);
    registry.add<FlashCardAdjectives>("FlashCardAdjectives");
}

} // namespace zunto
