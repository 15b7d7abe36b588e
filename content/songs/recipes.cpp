/*
 * Enters the songs in the recipe book under their names, so that they can be made on request.
 */
#include "content/recipes.h"

#include "content/pack/recipe_book.h"

namespace zunto::content {

// The songs are declared here and not in a header, so a change of name or parameters must be made
// here too, or linking fails.
Pack letterSong(int number);
Pack abcSong();
Pack pictureAbcSong();
Pack colorsSong();
Pack shapesSong();
Pack countingSong();
Pack weekdaysSong();
Pack farmSong();
Pack bodySong();
Pack vehiclesSong();
Pack goodNightSong();

void addSongRecipes(RecipeBook& book)
{
    // The count matches the rows of the alphabet that the number picks from.
    book.add("letterSong", 26, letterSong);
    book.add("abcSong", abcSong);
    book.add("pictureAbcSong", pictureAbcSong);
    book.add("colorsSong", colorsSong);
    book.add("shapesSong", shapesSong);
    book.add("countingSong", countingSong);
    book.add("weekdaysSong", weekdaysSong);
    book.add("farmSong", farmSong);
    book.add("bodySong", bodySong);
    book.add("vehiclesSong", vehiclesSong);
    book.add("goodNightSong", goodNightSong);
}

} // namespace zunto::content
