#include "tests/playtest/robots/all_robots.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playFlashCards(Child& child);
void playOpposites(Child& child);

void addFlashCardRobots(Robots& robots)
{
    robots.add("FlashCardFruits", playFlashCards);
    robots.add("FlashCardShapes", playFlashCards);
    robots.add("FlashCardInsects", playFlashCards);
    robots.add("FlashCardVegetable", playFlashCards);
    robots.add("FlashCardFood", playFlashCards);
    robots.addEndless("FlashCardAnimals", playFlashCards);
    robots.add("FlashCardVehicle", playFlashCards);
    robots.add("FlashCardBirds", playFlashCards);
    robots.add("FlashCardMyHouse", playFlashCards);
    robots.add("FlashCardProfession", playFlashCards);
    robots.addEndless("FlashCardActionWords", playFlashCards);
    robots.addEndless("FlashCardPartsOfTheBody", playFlashCards);
    robots.addEndless("FlashCardAdjectives", playOpposites);
}

} // namespace zunto
