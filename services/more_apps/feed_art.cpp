/*
 * Checks a name from the feed, then loads the file through `scope` as a movie or a picture,
 * depending on its ending. Both ways meet in `deliver`, which passes on a clip or logs the error.
 */
#include "services/more_apps/feed_art.h"

#include "runtime/base/log.h"
#include "runtime/movie/movie_file.h"
#include "services/more_apps/more_apps_storage.h"

namespace zunto {
namespace {

constexpr int maxPictureSide = 1024;

/// Fonts serve the whole application once they are registered, so an outside movie brings none.
Result<Clip> instantiateWithoutFonts(const Stage& stage, const Result<std::string>& bytes)
{
    const auto movie = bytes ? readMovie(*bytes) : failure(bytes.error());
    if (!movie)
        return failure(movie.error());
    // Only the root is copied into the new movie, which leaves the fonts behind.
    return stage.instantiate(std::make_shared<const Movie>(Movie{.root = (*movie)->root}));
}

} // namespace

void loadFeedArt(Scope& scope, std::string_view name, std::function<void(Clip)> loaded)
{
    // Checked before anything is read: without a location there is no load, and `loaded` is never
    // called.
    const auto file = more_apps::feedFile(name);
    if (!file)
        return log::warn("the more-apps feed names a file that it may not");

    const auto deliver = [loaded = std::move(loaded)](const Result<Clip>& art) {
        if (art)
            loaded(*art);
        else
            log::warn("a file of the more-apps feed cannot be shown: {}", art.error());
    };
    if (name.ends_with(movieExtension))
        scope.loadText(*file, [&stage = scope.stage(), deliver](const Result<std::string>& bytes) {
            deliver(instantiateWithoutFonts(stage, bytes));
        });
    else
        scope.loadImage(*file, maxPictureSide, deliver);
}

} // namespace zunto
