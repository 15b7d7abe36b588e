/*
 * Hands the book each climbing recipe as a function not yet called, under a name from that game's
 * contract. A new recipe needs both a declaration and an add call here.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/climbing/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack mrClockVerbGame();
Pack mrClockAdjectiveGame();
Pack mrClock();
Pack monkeyJump();
Pack daysOfWeekGame();
Pack penguineJump();

void addClimbingRecipes(RecipeBook& book)
{
    book.add(climbing::clock::verbs.key, mrClockVerbGame);
    book.add(climbing::clock::adjectives.key, mrClockAdjectiveGame);
    book.add(climbing::letters::key, mrClock);
    book.add(climbing::monkey::key, monkeyJump);
    book.add(climbing::weekdays::key, daysOfWeekGame);
    book.add(climbing::penguin::pack, penguineJump);
}

} // namespace zunto::content
