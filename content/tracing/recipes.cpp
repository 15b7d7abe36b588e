/*
 * Hands the recipe book a key and a builder function for the packs of this folder, so that a pack
 * can be built by its key.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/tracing/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack dotToDotFireTruck();
Pack dotToDotAnimals();
Pack vehicleWash();
Pack uppercaseLetters();
Pack lowercaseLetters();
Pack colouringPage(int letterNumber);
Pack firstWordsColoring();

void addTracingRecipes(RecipeBook& book)
{
    book.add(tracing::dots::fireTruck.key, dotToDotFireTruck);
    book.add(tracing::dots::animals.key, dotToDotAnimals);
    book.add(tracing::wash::key, vehicleWash);
    book.add(tracing::letters::uppercase.key, uppercaseLetters);
    book.add(tracing::letters::lowercase.key, lowercaseLetters);
    // One function serves 26 pages, told apart by its letter number; the other recipes take no
    // argument.
    book.add("ColouringPage", 26, colouringPage);
    book.add(tracing::firstWords::key, firstWordsColoring);
}

} // namespace zunto::content
