#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack popTheShapesBalloons();
Pack popTheSightWords();
Pack popTheAnimals();

void addBalloonRecipes(RecipeBook& book)
{
    book.add("PopTheShapesBalloons", popTheShapesBalloons);
    book.add("PopTheSightWords", popTheSightWords);
    book.add("PopTheAnimals", popTheAnimals);
}

} // namespace zunto::content
