#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/feeding/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack munchyVegetables();

void addFeedingRecipes(RecipeBook& book)
{
    book.add(feeding::munchy::key, munchyVegetables);
}

} // namespace zunto::content
