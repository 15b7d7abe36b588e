#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack munchyVegetables();

void addFeedingRecipes(RecipeBook& book)
{
    book.add("MunchyVegetables", munchyVegetables);
}

} // namespace zunto::content
