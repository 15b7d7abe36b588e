/*
 * Keeps exports and fonts in `library`; each call of `movie` copies them and adds a root made from
 * the clip as it stands then, so the builder stays usable.
 */
#include "content/movie/movie_builder.h"

#include "content/movie/content_error.h"

namespace zunto::content {

void MovieBuilder::exportSymbol(std::string name, const Art& art)
{
    if (library.find(name))
        throw ContentError{"the symbol \"{}\" is exported twice", name};
    library.exports.push_back({std::move(name), art.symbol()});
}

void MovieBuilder::embed(Font font)
{
    library.fonts.push_back(std::move(font));
}

Movie MovieBuilder::movie() const
{
    Movie result = library;
    result.root = Art{*this}.symbol();
    return result;
}

} // namespace zunto::content
