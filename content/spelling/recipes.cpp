#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack spellingTrain();

void addSpellingRecipes(RecipeBook& book)
{
    book.add("spellingtrain", spellingTrain);
}

} // namespace zunto::content
