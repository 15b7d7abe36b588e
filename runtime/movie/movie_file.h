#pragma once

#include "runtime/base/result.h"
#include "runtime/movie/movie.h"

namespace zunto {

inline constexpr std::size_t maxMovieBytes = 32 << 20;

/// Reads the bytes of a movie file, trusting none of them: what it returns can be played and drawn in bounded
/// time and memory. docs/movie-format.md lists the limits.
Result<MoviePtr> readMovie(std::string_view bytes);
/// The same, keeping the bytes themselves, which the movie's shapes are read from, rather than a copy of them.
Result<MoviePtr> readMovie(std::string&& bytes);

/// The bytes of a movie file. Equal symbols are stored once, and equal movies give equal bytes.
std::string writeMovie(const Movie& movie);

} // namespace zunto
