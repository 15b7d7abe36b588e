#pragma once

#include "content/movie/movie_builder.h"
#include "content/pack/named_icon.h"

namespace zunto::content {

/// The host's own movie: a labelled frame for each screen, and the symbols of its buttons, covers and dialogs.
MovieBuilder hostMovie();

/// All that the icon panel borrows: the icons with their download marks, so many headers, spacers and letter strips.
MovieBuilder iconsMovie(const std::vector<NamedIcon>& icons, int headers);

} // namespace zunto::content
