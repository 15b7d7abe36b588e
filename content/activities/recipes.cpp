#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack collectActivity(int letterNumber);

void addActivityRecipes(RecipeBook& book)
{
    book.add("Collect", 26, collectActivity);
}

} // namespace zunto::content
