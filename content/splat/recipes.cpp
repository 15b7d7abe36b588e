/*
 * Enters the seven splat games in the recipe book, each under its contract key. The book is handed
 * the functions themselves, so no pack is built here. A new game needs both a declaration and an
 * entry.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/splat/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack splatTheShapes();
Pack splatTheAlphabets();
Pack popTheABC();
Pack splatTheJelly();
Pack splatTheCandies();
Pack splatTheVeggies();
Pack crushTheFruits();

void addSplatRecipes(RecipeBook& book)
{
    book.add(splat::shapes::key, splatTheShapes);
    book.add(splat::letters::key, splatTheAlphabets);
    book.add(splat::balloons::key, popTheABC);
    book.add(splat::jellies::key, splatTheJelly);
    book.add(splat::candies::key, splatTheCandies);
    book.add(splat::veggies::key, splatTheVeggies);
    book.add(splat::fruits::key, crushTheFruits);
}

} // namespace zunto::content
