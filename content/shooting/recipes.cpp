#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack rocketAstroidVerbGame();

void addShootingRecipes(RecipeBook& book)
{
    book.add("RocketAstroidVerbGame", rocketAstroidVerbGame);
}

} // namespace zunto::content
