#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.

void addFlashCardRecipes([[maybe_unused]] RecipeBook& book)
{
    // One line for each recipe.
}

} // namespace zunto::content
