/*
 * Hands a recipe book the functions that build the spelling packs, each under its game's key.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/spelling/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack clumsyDino();
Pack fisshingVerbGame();
Pack letsGoFishing();
Pack monsterTeeth();
Pack spellingTrain();

// The functions are passed, not called, so no pack is built in this body.
void addSpellingRecipes(RecipeBook& book)
{
    book.add(spelling::teeth::words::key, clumsyDino);
    book.add(spelling::fishing::verbs::key, fisshingVerbGame);
    book.add(spelling::fishing::sightWords::key, letsGoFishing);
    book.add(spelling::teeth::letter::key, monsterTeeth);
    book.add(spelling::train::key, spellingTrain);
}

} // namespace zunto::content
