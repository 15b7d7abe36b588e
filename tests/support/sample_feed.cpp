/*
 * Builds a small but complete set of server files in memory, with the pictures and movies drawn by
 * code. The feed text gets the given base address, while the map's keys are paths relative to it,
 * so the same set serves a scripted network and a real server.
 */
#include "tests/support/sample_feed.h"

#include "content/movie/movie_builder.h"
#include "platform/graphics/images.h"
#include "runtime/movie/movie_file.h"
#include "services/more_apps/more_apps_storage.h"

#include <fmt/core.h>

namespace zunto {
namespace {

using namespace content;

// The numbers in a group name the items above by position, from 1, so the second page repeats item
// 2 five times. Formatting fills in {0}, so any other brace here would have to be doubled.
constexpr auto feed = R"(<feed>
    <download>
        <list>{0}art/page.png</list>
        <list>{0}art/store.movie</list>
        <list>{0}art/popup.movie</list>
    </download>
    <functions>
        <item Image="page.png" scale="0.15" type="html" ImageClicklink="{0}html/Wordolino_Android.html"/>
        <item Image="store.movie" scale="0.15" type="appstore" ImageClicklink="https://store.example/details?id=sample"/>
        <item Image="store.movie" scale="0.15" type="popup" popupData="popup.movie"
              ImageClicklink="https://store.example/sample"/>
    </functions>
    <section>
        <page><group column="1" align="rightCenter" bgcolor="0xFFFFFF">1,2,3</group></page>
        <page>
            <group column="3" align="topleft">2,2,2,2,2</group>
            <group align="bottomright">1</group>
        </page>
    </section>
</feed>)";

Drawing box(const Rect& place, std::uint32_t colour)
{
    return Drawing{}.fill(rectangle(place), Colour::rgb(colour));
}

std::string movieOf(const Art& art, std::string name = "")
{
    // A movie with one clip on its stage, which stays unnamed unless a name is given.
    MovieBuilder movie;
    movie.place(std::move(name), art);
    return writeMovie(movie.movie());
}

} // namespace

std::map<std::string, std::string> sampleFeed(const std::string& base)
{
    ClipBuilder popup;
    // The white ground spans the popup's bounds, and both buttons lie within it.
    popup.place(box({0, 0, 800, 600}, 0xFFFFFF));
    popup.place("clse", box({700, 0, 100, 100}, 0xFF0000));
    popup.place("goto", box({300, 200, 200, 100}, 0x0000FF));
    return {
        {std::string{more_apps::versionPath}, "3\n"},
        {std::string{more_apps::feedPath}, fmt::format(feed, base)},
        {std::string{more_apps::iconRecordPath}, R"({"s1": "https://store.example/a", "swfsName": "a", "version": 1})"},
        {std::string{more_apps::pagePath},
         R"(<a href="https://back" style="position: fixed; inset: 0; background: #00ff00"></a>)"},
        {"art/page.png", encodePng(blankImage(64, 64, Colour::rgb(0xFF8000)))},
        {"art/store.movie", movieOf(box({0, 0, 50, 50}, 0x3060F0))},
        {"art/popup.movie", movieOf(popup, "mc")},
    };
}

} // namespace zunto
