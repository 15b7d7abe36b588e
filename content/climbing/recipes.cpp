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
    book.add("MrClock", mrClock);
    book.add("MonkeyJump", monkeyJump);
    book.add("DaysOfWeekGame", daysOfWeekGame);
    book.add("monthOfTheYearGame", penguineJump);
}

} // namespace zunto::content
