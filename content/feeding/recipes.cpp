/*
 * Registers this folder's recipes, pairing the key of each game with the function that builds its
 * pack. The functions are handed over uncalled, so no pack is built here.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/feeding/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack munchyVegetables();
// These declarations must match the definitions in name, namespace and signature, or the program
// will not link.
Pack tastyAlphabets();
Pack juicyShapes();
Pack vehiclesPuzzles();
Pack chewTheObjects();
Pack chompingMonsters();
Pack collectTheJelly();
Pack feedByColor();
Pack feedTheVerbGame();
Pack feedFruitsNouns();
Pack feedTheMonster();
Pack snakeAdjectiveGame();
Pack weLoveVeggies();

void addFeedingRecipes(RecipeBook& book)
{
    book.add(feeding::munchy::key, munchyVegetables);
    book.add(feeding::alphabets::key, tastyAlphabets);
    book.add(feeding::juicy::key, juicyShapes);
    book.add(feeding::vehicles::key, vehiclesPuzzles);
    book.add(feeding::objects::key, chewTheObjects);
    // Key and function names do not always correspond: fruits belongs to chompingMonsters,
    // nounCards to feedFruitsNouns and sightWords to feedTheMonster.
    book.add(feeding::fruits::key, chompingMonsters);
    book.add(feeding::jelly::key, collectTheJelly);
    book.add(feeding::byColour::key, feedByColor);
    book.add(feeding::nounsAndVerbs::key, feedTheVerbGame);
    book.add(feeding::nounCards::key, feedFruitsNouns);
    book.add(feeding::sightWords::key, feedTheMonster);
    book.add(feeding::snake::key, snakeAdjectiveGame);
    book.add(feeding::veggies::key, weLoveVeggies);
}

} // namespace zunto::content
