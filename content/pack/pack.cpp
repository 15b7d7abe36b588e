/*
 * Collects the movies, sounds, data files and items of one archive, and derives their paths from
 * the folder's name. Both ways of making a pack add the main movie first, as movie() returns the
 * front of the list. The folder must be set before anything is added below it, because paths are
 * formatted at once.
 */
#include "content/pack/pack.h"

#include "content/movie/content_error.h"

#include <cstdlib>

namespace zunto::content {

Pack::Pack(const std::string& folderName, const std::string& movieName)
    : folder(folderName + "_Purchase"), movieName(movieName), archiveName(folder + '^' + movieName)
{
    movieAt("SWF/" + movieName);
    catalogPath = movies.front().path;
}

Pack Pack::story(const std::string& name, const Art& icon)
{
    // Downloading all stories finds each archive's name in the catalog's path, as what comes before "SW".
    if (name.contains("SW") || name.find_first_of("_.") != name.npos)
        throw ContentError{"the story's name \"{}\" holds \"SW\", \"_\" or \".\"", name};
    Pack pack;
    pack.folder = pack.movieName = pack.archiveName = name;
    pack.catalogPath = fmt::format("{}SWF{}", name, movieExtension);
    // For a story "Fox" the movie lies at "Fox/SWF/Fox_SWF", while the catalog path is "FoxSWF",
    // each with the extension.
    pack.movieAt(fmt::format("SWF/{}_SWF", name));
    pack.item(icon).type = "STORY";
    return pack;
}

void Pack::sound(std::string_view name, Sound sound)
{
    soundAt(fmt::format("Music/{}", name), std::move(sound));
}

void Pack::commonSound(std::string_view path, Sound sound)
{
    commonSounds.push_back({fmt::format("CommonSounds/{}.mp3", path), std::move(sound)});
}

std::string Pack::cue(std::string_view effect)
{
    commonSound(fmt::format("xtra/tap {}", effect), Sound::effect(effect));
    return fmt::format("PS_18_tap {}", effect);
}

Item& Pack::item(std::string name, const Art& icon)
{
    const std::size_t mark = name.find('_');
    // Reads the digits after the first "_": "abc_7" gives 7, while "abc" and "a_b_3" give 0. This
    // comes before the name is moved away.
    const int contentNumber = mark == name.npos ? 0 : std::atoi(name.c_str() + mark + 1);
    return items.emplace_back(Item{.name = std::move(name), .icon = icon, .letterNumber = contentNumber});
}

MovieBuilder& Pack::movieAt(std::string_view path)
{
    // The movies are in a list, so the returned builder stays valid when more are added.
    return movies.emplace_back(MovieFile{fmt::format("{}/{}{}", folder, path, movieExtension)}).builder;
}

void Pack::soundAt(std::string_view path, Sound sound)
{
    sounds.push_back({fmt::format("{}/{}.mp3", folder, path), std::move(sound)});
}

void Pack::fileAt(std::string_view path, std::function<std::string(const Studio&)> write)
{
    dataFiles.push_back({fmt::format("{}/{}", folder, path), std::move(write)});
}

} // namespace zunto::content
