#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack collectActivity(int letterNumber);
Pack oddOneOutActivity(int lessonNumber);

void addActivityRecipes(RecipeBook& book)
{
    book.add("Collect", 26, collectActivity);
    book.add("OddOneOut", 4, oddOneOutActivity);
}

} // namespace zunto::content
