/*
 * Ties the key of each shooting game to the function that builds its pack, and enters the pairs in
 * the recipe book.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/shooting/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack rocketAstroidVerbGame();
// These must match the definitions in the games' own source files, or linking fails.
Pack shootTheAsteroid();
Pack shootTheAsteroidColors();
Pack spaceAdventures();
Pack throwingBallAdjective();
Pack shootTheWords();
Pack shootTheLetters();
Pack catapult();
Pack catapultAdjectiveGame();
Pack shootTheVowels();

void addShootingRecipes(RecipeBook& book)
{
    book.add(shooting::verbs::key, rocketAstroidVerbGame);
    book.add(shooting::letters::key, shootTheAsteroid);
    book.add(shooting::colours::key, shootTheAsteroidColors);
    book.add(shooting::adventures::key, spaceAdventures);
    book.add(shooting::pots::key, throwingBallAdjective);
    book.add(shooting::archery::words::key, shootTheWords);
    book.add(shooting::archery::letters::key, shootTheLetters);
    // Several games have a `letters::key`, so the qualifier matters: this one must be the key with
    // which catapult() starts its pack.
    book.add(shooting::catapult::letters::key, catapult);
    book.add(shooting::catapult::adjectives::key, catapultAdjectiveGame);
    book.add(shooting::vowels::key, shootTheVowels);
}

} // namespace zunto::content
