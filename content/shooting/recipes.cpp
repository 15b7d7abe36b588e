#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/shooting/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack rocketAstroidVerbGame();

void addShootingRecipes(RecipeBook& book)
{
    book.add(shooting::verbs::key, rocketAstroidVerbGame);
}

} // namespace zunto::content
