/*
 * Pairs the key of each flash-card deck with the function that plays it and hands the pairs to the
 * Robots it is given. One function serves the picture decks, and the deck of opposites has its
 * own.
 */
#include "tests/playtest/robots/all_robots.h"

#include "games/flashcards/contract.h"

namespace zunto {

// The robots, each defined in a file of its own.
void playFlashCards(Child& child);
void playOpposites(Child& child);

void addFlashCardRobots(Robots& robots)
{
    robots.add(flashcards::decks::fruits.key, playFlashCards);
    robots.add(flashcards::decks::shapes.key, playFlashCards);
    robots.add(flashcards::decks::insects.key, playFlashCards);
    robots.add(flashcards::decks::vegetables.key, playFlashCards);
    robots.add(flashcards::decks::food.key, playFlashCards);
    // The same function fits both add and addEndless, because playFlashCards returns by itself
    // once it has seen as many different labels as the word clip has.
    robots.addEndless(flashcards::decks::animals.key, playFlashCards);
    robots.add(flashcards::decks::vehicles.key, playFlashCards);
    robots.add(flashcards::decks::birds.key, playFlashCards);
    robots.add(flashcards::decks::house.key, playFlashCards);
    robots.add(flashcards::decks::professions.key, playFlashCards);
    robots.addEndless(flashcards::decks::actions.key, playFlashCards);
    robots.addEndless(flashcards::decks::body.key, playFlashCards);
    // Needs its own robot: each card holds sides to tap one by one, and the word clip holds a word
    // for each side.
    robots.addEndless(flashcards::decks::opposites.key, playOpposites);
}

} // namespace zunto
