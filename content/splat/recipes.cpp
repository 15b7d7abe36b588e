#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack splatTheShapes();

void addSplatRecipes(RecipeBook& book)
{
    book.add("SplatTheShapes", splatTheShapes);
}

} // namespace zunto::content
