#pragma once

#include "content/movie/clip_builder.h"

namespace zunto::content {

/// Builds a movie: its root clip, and the symbols of which code can make instances.
class MovieBuilder : public ClipBuilder {
public:
    /// Throws `ContentError` if the name is taken.
    void exportSymbol(std::string name, const Art& art);
    void embed(Font font);

    Movie movie() const;

private:
    Movie library;
};

} // namespace zunto::content
