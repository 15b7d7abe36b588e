/*
 * Maps words to pictures and makes each picture when it is first asked for. One table, read once
 * from words.txt and the drawings folder, serves every function. The plain picture function finds
 * the word's entry, takes its lock, gets the SVG text from pictureSource, has importSvg draw it,
 * and keeps the result in the entry. The sized and facing versions build on that kept drawing.
 */
#include "content/pictures/pictures.h"

#include "content/base/disk.h"
#include "content/movie/content_error.h"
#include "content/pictures/noto_set.h"
#include "content/pictures/svg_import.h"

#include <algorithm>
#include <mutex>
#include <sstream>

namespace zunto::content {
namespace {

constexpr std::string_view drawingsFolder = "content/pictures/drawings/";
constexpr std::string_view notoFile = "content/node_modules/@iconify-json/noto/icons.json";

struct Entry {
    std::string source; ///< The file name of a drawing, or the name of a Noto picture.
    Facing facing = Facing::Front;
    // The table is const once built, so the lock and the kept drawing are mutable. A mutex can be
    // neither copied nor moved, so entries must be made in place, as the map's operator[] does.
    mutable std::mutex importing;
    mutable std::optional<Drawing> drawing;
};

using Table = std::map<std::string, Entry, std::less<>>;

void readLine(const std::string& line, Table& table)
{
    const auto equals = line.find(" = ");
    if (equals == line.npos)
        throw ContentError{"words.txt: \"{}\" is not \"word = picture\"", line};
    // A word listed twice has one entry, and the later line wins.
    Entry& entry = table[line.substr(0, equals)];
    std::string facing;
    std::istringstream{line.substr(equals + 3)} >> entry.source >> facing;
    if (!facing.empty() && facing != "left" && facing != "right")
        throw ContentError{"words.txt: \"{}\" faces neither left nor right", line};
    entry.facing = facing.empty() ? Facing::Front : facing == "left" ? Facing::Left : Facing::Right;
}

Table readTable()
{
    Table table;
    std::istringstream lines{readFile(sourcePath("content/pictures/words.txt"))};
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && !line.starts_with('#'))
            readLine(line, table);
    // Drawings come after words.txt, so a file replaces the word's source but leaves its facing
    // alone. "ice_cream.svg" serves the word "ice cream".
    for (const std::string& file : filesBelow(sourcePath(drawingsFolder))) {
        if (!file.ends_with(".svg"))
            continue;
        std::string word = file.substr(0, file.rfind('.'));
        std::ranges::replace(word, '_', ' ');
        table[word].source = file;
    }
    return table;
}

const Table& table()
{
    static const Table words = readTable();
    return words;
}

const Entry& entryOf(std::string_view word)
{
    const auto found = table().find(word);
    if (found == table().end())
        throw ContentError{"the word \"{}\" has no picture", word};
    return found->second;
}

} // namespace

std::string pictureSource(std::string_view word)
{
    const std::string& source = entryOf(word).source;
    if (source.ends_with(".svg"))
        return readFile(sourcePath(drawingsFolder) + source);
    // Made at the first word that needs it, so a word with a drawing of its own does not load the
    // large file.
    static const NotoSet noto{readPackageFile(sourcePath(notoFile), "@iconify-json/noto")};
    auto document = noto.document(source);
    if (!document)
        throw ContentError{"the Noto set has no \"{}\"", source};
    return std::move(*document);
}

const Drawing& picture(std::string_view word)
{
    const Entry& entry = entryOf(word);
    // Each entry has its own lock, so different words import side by side while a second caller
    // for the same word waits. After a failure the drawing stays empty, and the next call tries
    // again.
    const std::scoped_lock lock{entry.importing};
    try {
        // Moves the square from 0..128 to -64..64 on both axes.
        if (!entry.drawing)
            entry.drawing = importSvg(pictureSource(word)).moved(-pictureSize / 2, -pictureSize / 2);
    } catch (const ContentError& error) {
        throw ContentError{"the picture of \"{}\": {}", word, error.what()};
    }
    return *entry.drawing;
}

Drawing picture(std::string_view word, double size)
{
    return picture(word).fitted(size);
}

Drawing picture(std::string_view word, double size, Facing facing)
{
    const Facing own = facingOf(word);
    const bool opposed = own != facing && own != Facing::Front && facing != Facing::Front;
    return opposed ? picture(word, size).mirrored() : picture(word, size);
}

bool hasPicture(std::string_view word)
{
    return table().contains(word);
}

Facing facingOf(std::string_view word)
{
    return entryOf(word).facing;
}

std::vector<std::string> picturedWords()
{
    std::vector<std::string> words;
    for (const auto& [word, entry] : table())
        words.push_back(word);
    return words;
}

} // namespace zunto::content
