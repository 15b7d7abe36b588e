/*
 * Declares one function per family of recipes and gathers the calls in a single inline function,
 * so that a caller can fill a RecipeBook without naming the families.
 */
#pragma once

namespace zunto::content {

struct RecipeBook;

/// Each family lists its recipes in the recipes.cpp of its folder.
void addSongRecipes(RecipeBook& book);
void addStoryRecipes(RecipeBook& book);
void addTracingRecipes(RecipeBook& book);
void addActivityRecipes(RecipeBook& book);
void addFlashCardRecipes(RecipeBook& book);
void addBalloonRecipes(RecipeBook& book);
void addClimbingRecipes(RecipeBook& book);
void addSplatRecipes(RecipeBook& book);
void addShootingRecipes(RecipeBook& book);
void addFeedingRecipes(RecipeBook& book);
void addPuzzleRecipes(RecipeBook& book);
void addSpellingRecipes(RecipeBook& book);

// Declaring a family above is not enough: its recipes reach the book through a call here. The
// calls share one book and run in this order.
inline void addAllRecipes(RecipeBook& book)
{
    addSongRecipes(book);
    addStoryRecipes(book);
    addTracingRecipes(book);
    addActivityRecipes(book);
    addFlashCardRecipes(book);
    addBalloonRecipes(book);
    addClimbingRecipes(book);
    addSplatRecipes(book);
    addShootingRecipes(book);
    addFeedingRecipes(book);
    addPuzzleRecipes(book);
    addSpellingRecipes(book);
}

} // namespace zunto::content
