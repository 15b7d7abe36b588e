#pragma once

#include "content/movie/movie_builder.h"
#include "content/pack/item.h"
#include "content/sound/sound.h"
#include "games/kit/contract.h"

#include <fmt/core.h>

#include <functional>

namespace zunto::content {

class Studio;

/// What one recipe makes, and one archive brings: a movie, every pack sound that it plays, and the items that start it.
/// Several packs may share a folder, and sounds in it, but one path always stands for one sound.
/// Sounds are named without ".mp3".
class Pack {
public:
    /// "<name>_Purchase/SWF/<name>.movie"
    explicit Pack(const std::string& name) : Pack{name, name} {}
    /// "<folder>_Purchase/SWF/<movieName>.movie"
    Pack(const std::string& folder, const std::string& movieName);
    /// A story, in a folder of its own name.
    static Pack story(const std::string& name, const Art& icon);

    MovieBuilder& movie() { return movies.front().builder; }

    /// A sound of the folder's "Music".
    void sound(std::string_view name, Sound sound);
    /// The same, of a spoken word.
    void voice(std::string_view name, std::string_view word) { sound(name, Sound::word(word)); }
    /// The same, of a looping tune of the library.
    void music(std::string_view name, std::string_view tune) { sound(name, Sound::tune(tune)); }
    /// A sound that ships with the application, by its path below "CommonSounds": "zz_Games/Find the letter".
    void commonSound(std::string_view path, Sound sound);
    /// Ships an effect of the library, and gives the frame label that plays it in a song or a story.
    std::string cue(std::string_view effect);

    /// The item of the movie's name.
    Item& item(const Art& icon) { return item(movieName, icon); }
    /// The item "<movie's name>_<number>".
    Item& item(int contentNumber, const Art& icon)
    {
        return item(fmt::format("{}_{}", movieName, contentNumber), icon);
    }
    /// The icon is whole, with its frame; the download mark is added to it.
    Item& item(std::string name, const Art& icon);

    /// The children that the game looks for in the movie, by their paths from its root. The build stops if one is not
    /// there.
    void promise(const contract::Promises& promises)
    {
        promised.insert(promised.end(), promises.all().begin(), promises.all().end());
    }

    /// Further files, by their paths below the folder.
    MovieBuilder& movieAt(std::string_view path);
    void soundAt(std::string_view path, Sound sound);
    /// A file that is written once the pack's sounds have been recorded, so that it can tell their times.
    void fileAt(std::string_view path, std::function<std::string(const Studio&)> write);

    /// Paths are whole: below the storage root or, for common sounds, below the application folder.
    struct MovieFile {
        std::string path;
        MovieBuilder builder;
    };
    struct SoundFile {
        std::string path;
        Sound sound;
    };
    struct DataFile {
        std::string path;
        std::function<std::string(const Studio&)> write;
    };

    std::string title; ///< For the download panel. If it is empty, the movie's name is taken apart into words.
    std::string folder;
    std::string movieName;
    std::string archiveName;
    std::string catalogPath; ///< What the catalog gives as the path of the items.
    std::list<MovieFile> movies;
    std::vector<SoundFile> sounds;
    std::vector<SoundFile> commonSounds;
    std::vector<DataFile> dataFiles;
    std::list<Item> items;
    std::vector<std::string> promised; ///< Of the first movie.

private:
    Pack() = default;
};

} // namespace zunto::content
