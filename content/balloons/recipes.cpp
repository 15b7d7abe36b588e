/*
 * Hands the book one recipe for each balloon game, under the key from that game's contract. The
 * functions are declared here by hand, not through a header, so a name or signature that drifts
 * from its definition shows up only when the program is linked.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"
#include "games/balloons/contract.h"

namespace zunto::content {

// The recipes of this folder.
Pack popTheShapesBalloons();
Pack popTheSightWords();
Pack popTheAnimals();
Pack popTheCorrectLetter();
Pack fishBubbles();
Pack tapOnEgg();
Pack surpriseEggAnimals();
Pack surpriseVehicles();
Pack popBalloonsRevealLetter();
Pack funWithShapeBalloons();
Pack popAndRunAnimals();
Pack spellingBalloon();

void addBalloonRecipes(RecipeBook& book)
{
    book.add(balloons::shapes::key, popTheShapesBalloons);
    // The book takes sightWords::key, though this recipe builds its Pack from two names,
    // sightWords::pack and then that key.
    book.add(balloons::sightWords::key, popTheSightWords);
    book.add(balloons::animals::key, popTheAnimals);
    book.add(balloons::correctLetter::key, popTheCorrectLetter);
    book.add(balloons::fishBubbles::key, fishBubbles);
    book.add(balloons::eggs::letters::key, tapOnEgg);
    book.add(balloons::eggs::animals::key, surpriseEggAnimals);
    book.add(balloons::vehicles::key, surpriseVehicles);
    book.add(balloons::revealLetter::key, popBalloonsRevealLetter);
    book.add(balloons::funShapes::key, funWithShapeBalloons);
    book.add(balloons::popAndRun::key, popAndRunAnimals);
    book.add(balloons::spellingBalloon::key, spellingBalloon);
}

} // namespace zunto::content
