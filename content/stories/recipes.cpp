/*
 * Registers the story builders by name in a recipe book. They are declared here by hand, so a name
 * without a matching definition shows up only when linking.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

Pack pupsRedBall();
Pack theBigUmbrella();
Pack theLittleSeed();
Pack finnAndTheBox();
Pack pipGoesToTheMoon();
Pack theRedScarf();

void addStoryRecipes(RecipeBook& book)
{
    book.add("pupsRedBall", pupsRedBall);
    book.add("theBigUmbrella", theBigUmbrella);
    book.add("theLittleSeed", theLittleSeed);
    book.add("finnAndTheBox", finnAndTheBox);
    book.add("pipGoesToTheMoon", pipGoesToTheMoon);
    book.add("theRedScarf", theRedScarf);
}

} // namespace zunto::content
