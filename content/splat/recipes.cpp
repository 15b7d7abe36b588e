#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/splat/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack splatTheShapes();

void addSplatRecipes(RecipeBook& book)
{
    book.add(splat::shapes::key, splatTheShapes);
}

} // namespace zunto::content
