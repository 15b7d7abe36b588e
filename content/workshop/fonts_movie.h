#pragma once

#include "content/curriculum/catalogs.h"

namespace zunto::content {

class Cache;

/// The movie that brings the application its fonts. The Korean and the Chinese one are cut down to the characters of
/// the language file and the catalogs. Throws `ContentError` for a text whose language's font lacks a character.
MovieBuilder fontsMovie(std::string_view languageFile, const Catalogs& catalogs, const Cache& cache);

} // namespace zunto::content
