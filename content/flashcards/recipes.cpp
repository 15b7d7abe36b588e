#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The recipes of this folder.
Pack flashCardFruits();
Pack flashCardShapes();
Pack flashCardInsects();
Pack flashCardVegetable();
Pack flashCardFood();
Pack flashCardAnimals();
Pack flashCardVehicle();
Pack flashCardBirds();
Pack flashCardMyHouse();
Pack flashCardProfession();
Pack flashCardActionWords();
Pack flashCardPartsOfTheBody();
Pack flashCardAdjectives();

void addFlashCardRecipes(RecipeBook& book)
{
    book.add("FlashCardFruits", flashCardFruits);
    book.add("FlashCardShapes", flashCardShapes);
    book.add("FlashCardInsects", flashCardInsects);
    book.add("FlashCardVegetable", flashCardVegetable);
    book.add("FlashCardFood", flashCardFood);
    book.add("FlashCardAnimals", flashCardAnimals);
    book.add("FlashCardVehicle", flashCardVehicle);
    book.add("FlashCardBirds", flashCardBirds);
    book.add("FlashCardMyHouse", flashCardMyHouse);
    book.add("FlashCardProfession", flashCardProfession);
    book.add("FlashCardActionWords", flashCardActionWords);
    book.add("FlashCardPartsOfTheBody", flashCardPartsOfTheBody);
    book.add("FlashCardAdjectives", flashCardAdjectives);
}

} // namespace zunto::content
