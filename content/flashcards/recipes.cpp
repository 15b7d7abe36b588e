#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack flashCardFruits();

void addFlashCardRecipes(RecipeBook& book)
{
    book.add("FlashCardFruits", flashCardFruits);
}

} // namespace zunto::content
