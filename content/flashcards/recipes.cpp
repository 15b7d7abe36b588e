/*
 * Fills a recipe book with the thirteen flashcard decks, pairing each deck's key with the function
 * that builds its pack. The functions themselves are handed over, so no pack is built here.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/flashcards/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack flashCardFruits();
Pack flashCardShapes();
Pack flashCardInsects();
Pack flashCardVegetable();
Pack flashCardFood();
Pack flashCardAnimals();
Pack flashCardVehicle();
Pack flashCardBirds();
Pack flashCardMyHouse();
Pack flashCardProfession();
Pack flashCardActionWords();
Pack flashCardPartsOfTheBody();
Pack flashCardAdjectives();

// A new deck needs both a declaration above and a line here. The declarations take the place of a
// header, so a name or parameter list that differs from the definition shows up only when the
// program is linked.
void addFlashCardRecipes(RecipeBook& book)
{
    book.add(flashcards::decks::fruits.key, flashCardFruits);
    book.add(flashcards::decks::shapes.key, flashCardShapes);
    book.add(flashcards::decks::insects.key, flashCardInsects);
    book.add(flashcards::decks::vegetables.key, flashCardVegetable);
    book.add(flashcards::decks::food.key, flashCardFood);
    book.add(flashcards::decks::animals.key, flashCardAnimals);
    book.add(flashcards::decks::vehicles.key, flashCardVehicle);
    book.add(flashcards::decks::birds.key, flashCardBirds);
    book.add(flashcards::decks::house.key, flashCardMyHouse);
    book.add(flashcards::decks::professions.key, flashCardProfession);
    book.add(flashcards::decks::actions.key, flashCardActionWords);
    book.add(flashcards::decks::body.key, flashCardPartsOfTheBody);
    book.add(flashcards::decks::opposites.key, flashCardAdjectives);
}

} // namespace zunto::content
