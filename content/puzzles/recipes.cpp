/*
 * Gathers this folder's puzzle recipes into one book. The adders are declared here by hand, so
 * each signature has to match its definition or linking fails.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
void addDictionaries(RecipeBook& book);
void addEggPuzzles(RecipeBook& book);
void addHouseholdPuzzles(RecipeBook& book);
void addPirateChests(RecipeBook& book);
void addScubaRide(RecipeBook& book);
void addDemolition(RecipeBook& book);
void addWordTrains(RecipeBook& book);
void addAnimalPuzzles(RecipeBook& book);
void addAdjectiveSort(RecipeBook& book);
void addColumnLabels(RecipeBook& book);
void addNounTargets(RecipeBook& book);

// A new recipe needs its declaration above and a call here; with no call it never reaches the book
// by this route.
void addPuzzleRecipes(RecipeBook& book)
{
    addDictionaries(book);
    addEggPuzzles(book);
    addHouseholdPuzzles(book);
    addPirateChests(book);
    addScubaRide(book);
    addDemolition(book);
    addWordTrains(book);
    addAnimalPuzzles(book);
    addAdjectiveSort(book);
    addColumnLabels(book);
    addNounTargets(book);
}

} // namespace zunto::content
