#pragma once

#include "content/pack/named_icon.h"
#include "content/pack/recipe_book.h"
#include "content/workshop/archive.h"

namespace zunto::content {

class Cache;
class OutputFolder;

/// All that the content is made from.
struct Sources {
    RecipeBook book;
    std::string curriculum;
    FileSet shippedFiles; ///< Go into the application folder as they are. "langXML.xml" is among them.
    FileSet servedFiles; ///< Go into the server's folder as they are.
    std::vector<Pack::SoundFile> shippedSounds;
    std::function<MovieBuilder()> hostMovie;
    std::function<MovieBuilder(const std::vector<NamedIcon>&, int headers)> iconsMovie;
};

/// Makes the application folder, "app", and the content server's document root, "server". With a pattern other than
/// "*" the catalogs list only the items of the recipes that fit it, and other recipes' files are left as they are.
/// Throws `ContentError`.
void build(const Sources& sources, const std::string& recipePattern, const Cache& cache, OutputFolder& output);

} // namespace zunto::content
