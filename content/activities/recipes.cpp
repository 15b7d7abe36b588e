/*
 * Registers the recipes of the activities in the book, so that a pack can be asked for by name.
 * The functions are declared here instead of in a header, so their parameters must match the
 * definitions, or the program will not link. A recipe with a count takes a number; one without
 * takes none.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack collectActivity(int letterNumber);
Pack oddOneOutActivity(int lessonNumber);
Pack oddOut();
Pack collectAllActivity(int lessonNumber);
Pack oneToOneActivity(int lessonNumber);
Pack owlNests();
Pack owlHouses();
Pack balloonPads();
Pack balloonFields();
Pack jigsawActivity(int lessonNumber);
Pack eagleJigsaw();
Pack feedActivity(int lessonNumber);
Pack otterFeeding();
Pack otterMeals();
Pack feedingAnimals();
Pack brushThroughActivity(int lessonNumber);
Pack dragToPlayActivity(int lessonNumber);
Pack cleanPig();
Pack whackAMoleActivity(int lessonNumber);
Pack sequenceTapActivity(int lessonNumber);
Pack tapToProgressActivity(int number);
Pack tapToProgressAnimals();
Pack tapOnStory(int number, bool birds);
Pack tapMovingObjectsActivity(int lessonNumber);
Pack tapMovingObjectsAct();
Pack tapToPlayActivity(int lessonNumber);

// A count must not exceed the rows of the recipe's table, since recipes such as oddOneOutActivity
// use the number less one as an index. OddOneOut has 4 rows, Frames 13, and BrushThrough and
// SequenceTap 3 each.
void addActivityRecipes(RecipeBook& book)
{
    book.add("Collect", 26, collectActivity);
    book.add("OddOneOut", 4, oddOneOutActivity);
    book.add("OddOut", oddOut);
    book.add("Basket", 13, collectAllActivity);
    book.add("Frames", 13, oneToOneActivity);
    book.add("OwlNests", owlNests);
    book.add("OwlHouses", owlHouses);
    book.add("BalloonPads", balloonPads);
    book.add("BalloonFields", balloonFields);
    book.add("Jigsaw", 13, jigsawActivity);
    book.add("EagleJigsaw", eagleJigsaw);
    book.add("Feed", 13, feedActivity);
    book.add("OtterFeeding", otterFeeding);
    book.add("OtterMeals", otterMeals);
    book.add("FeedingGameAnimals", feedingAnimals);
    book.add("BrushThrough", 3, brushThroughActivity);
    book.add("DragToPlay", 2, dragToPlayActivity);
    book.add("CleanPig", cleanPig);
    book.add("WhackAMole", 3, whackAMoleActivity);
    book.add("SequenceTap", 3, sequenceTapActivity);
    book.add("TapToProgress", 2, tapToProgressActivity);
    book.add("TapToProgressAnimals", tapToProgressAnimals);
    // tapOnStory serves two names; the lambdas fix its second argument, because the book passes on
    // the number only.
    book.add("TapOnAnimal", 2, [](int number) { return tapOnStory(number, false); });
    book.add("TapOnBirds", 2, [](int number) { return tapOnStory(number, true); });
    book.add("TapMovingObjects", 2, tapMovingObjectsActivity);
    book.add("TapMovingObjectsAct", tapMovingObjectsAct);
    book.add("TapToPlay", 2, tapToPlayActivity);
}

} // namespace zunto::content
