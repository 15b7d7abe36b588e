/*
 * Sorts the command line into words and options, then does one job per run: a content build, a
 * list of recipes, an audit of spoken words or a contact sheet. A build compares a stamp of its
 * inputs with the output folder and gathers its sources only if the two differ. The other jobs
 * pass the stamp by and make what they need afresh. Errors travel up as exceptions to `main`,
 * which ends with status 1, while a command line that fits no job ends with status 2.
 */
#include "content/base/cache.h"
#include "content/base/digest.h"
#include "content/base/disk.h"
#include "content/base/glob.h"
#include "content/kit/gallery.h"
#include "content/pictures/pictures.h"
#include "content/recipes.h"
#include "content/shell/shell_movies.h"
#include "content/sound/audit.h"
#include "content/sound/shipped_sounds.h"
#include "content/workshop/all_sounds.h"
#include "content/workshop/build.h"
#include "content/workshop/credits.h"
#include "content/workshop/made_packs.h"
#include "content/workshop/output_folder.h"
#include "content/workshop/sheet.h"
#include "platform/graphics/images.h"

#include <chrono>
#include <filesystem>

namespace zunto::content {
namespace {

constexpr std::string_view usage = R"(Usage:
  zunto-content [--only RECIPES] [-o FOLDER]    builds the application folder and the content server's folder
  zunto-content recipes                         lists the recipes
  zunto-content audit [--only RECIPES]          has a speech recogniser check the spoken words
  zunto-content sheet KIND [WHAT] [-o PNG]      draws a contact sheet, by default into sheet.png
      kit [CAPTIONS]      the art kit           motion CAPTION    the frames of one part of the kit
      words [WORDS]       the pictured words    frames MOVIE      the frames of a movie
      icons [RECIPES]     the items' icons      parts MOVIE       its named children and its symbols

RECIPES, CAPTIONS and WORDS are patterns as in a shell. MOVIE is a recipe's name or "host", and may go on with the
names of children or of a symbol, as in "host/finishVw/btnhome".
)";

struct Arguments {
    // What is left once the options are taken out, in the order given; `run` reads the command and
    // its operands from here.
    std::vector<std::string> words;
    std::string only = "*";
    // Empty means the default of the job at hand: `ZUNTO_CONTENT_DIR` for a build, sheet.png for a
    // sheet.
    std::string output;
};

// Options may stand anywhere, and a repeated one overrides the earlier. An option in last place
// has no value and counts as a word, so `audit --only` yields two words, fits no command and gets
// the usage text.
Arguments parseArguments(const std::vector<std::string>& given)
{
    Arguments arguments;
    for (std::size_t i = 0; i < given.size(); ++i) {
        if (given[i] == "--only" && i + 1 < given.size())
            arguments.only = given[++i];
        else if (given[i] == "-o" && i + 1 < given.size())
            arguments.output = given[++i];
        else
            arguments.words.push_back(given[i]);
    }
    return arguments;
}

RecipeBook allRecipes()
{
    RecipeBook book;
    addAllRecipes(book);
    return book;
}

// Keys are relative to `folder`, which is why the folder has to be put in front again for reading.
FileSet filesOf(const std::string& folder)
{
    FileSet files;
    for (const std::string& path : filesBelow(sourcePath(folder)))
        files[path] = readFile(sourcePath(folder + '/' + path));
    return files;
}

Sources allSources()
{
    Sources sources{.book = allRecipes(),
                    .curriculum = readFile(sourcePath("content/curriculum/curriculum.txt")),
                    .shippedFiles = filesOf("data"),
                    .servedFiles = filesOf("content/server"),
                    .hostMovie = hostMovie,
                    .iconsMovie = iconsMovie};
    // Assigned after the folder is read, so the generated text replaces a file of the same name in
    // data.
    sources.shippedFiles["credits.txt"] = credits();
    for (const auto& [path, sound] : shippedSounds())
        sources.shippedSounds.push_back({path, sound});
    return sources;
}

/// Stands for this program, which holds the recipes, and for every file of the project that it may read.
std::string stampOfSources()
{
    namespace fs = std::filesystem;
    // Source files are skipped below because a change to them shows in the running executable,
    // read here through Linux's /proc. Its empty key cannot clash with a path.
    FileSet digests{{"", digest(readFile("/proc/self/exe"))}};
    for (const std::string_view folder : {"content", "data"}) {
        for (fs::recursive_directory_iterator entry{sourcePath(folder)}, end; entry != end; ++entry) {
            const fs::path& path = entry->path();
            if (path.filename() == "node_modules") // The lock file stands for it.
                entry.disable_recursion_pending();
            else if (entry->is_regular_file() && path.extension() != ".cpp" && path.extension() != ".h")
                digests[path] = digest(readFile(path));
        }
    }
    std::string all;
    // Paths go into the sum too, so renaming a file changes the stamp even if its bytes stay the
    // same.
    for (const auto& [path, sum] : digests)
        all += path + sum;
    return digest(all);
}

void buildContent(const Arguments& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    OutputFolder output{arguments.output.empty() ? ZUNTO_CONTENT_DIR : arguments.output};
    // The pattern is part of the stamp, so a folder built with one `--only` does not count as
    // current for another.
    const std::string stamp = digest(stampOfSources() + arguments.only);
    // `finish` comes last: if `build` throws, the stamp is not handed over for a build that broke
    // off.
    if (!output.isCurrent(stamp)) {
        build(allSources(), arguments.only, Cache{Cache::usualFolder()}, output);
        output.finish(stamp);
    }
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    fmt::print("Content: {} files written in {:.1f} s\n", output.filesWritten(), taken.count());
}

/// A movie's root, with its exported symbols as further, hidden children; or the child that the path goes on to.
Art clipAt(const std::string& path)
{
    const std::string name = path.substr(0, path.find('/'));
    // A name other than "host" serves as a recipe pattern. The first pack made is used, and `at`
    // throws if there is none.
    MovieBuilder builder = name == "host" ? hostMovie() : makePacks(allRecipes(), name).at(0).pack.movie();
    // `movie` returns a copy, which the loop keeps alive, so children can be added to the builder
    // while its exports are walked.
    for (const auto& [symbolName, symbol] : builder.movie().exports)
        builder.place(symbolName, Art{symbol}).hidden();
    // For "host/finishVw/btnhome" this passes on "finishVw/btnhome". For plain "host" the start
    // would be 5 in a string of 4, where `substr` throws, so `min` holds it at 4 and the rest is
    // empty.
    return childAt(builder, path.substr(std::min(path.size(), name.size() + 1)));
}

// `what` is a movie path for frames and parts, and a pattern for the other kinds. A pattern that
// matches nothing in the gallery or among the words gives an empty list, not an error.
std::vector<Cell> cellsOf(const std::string& kind, const std::string& what)
{
    std::vector<Cell> cells;
    if (kind == "frames")
        return frameCells(clipAt(what));
    if (kind == "parts")
        return childCells(clipAt(what));
    if (kind == "kit" || kind == "motion") {
        for (const auto& [caption, art] : kitGallery()) {
            // Motion takes the first matching part only, whereas kit goes on to collect a still of
            // each match.
            if (matches(what, caption) && kind == "motion")
                return frameCells(art);
            if (matches(what, caption))
                cells.push_back({caption, art.still()});
        }
    } else if (kind == "words") {
        for (const std::string& word : picturedWords())
            if (matches(what, word))
                cells.push_back({word, picture(word), Rect::centred({}, pictureSize, pictureSize)});
    } else if (kind == "icons") {
        for (const MadePack& made : makePacks(allRecipes(), what))
            for (const Item& item : made.pack.items)
                cells.push_back({item.name, item.icon.still()});
    } else {
        throw ContentError{"there is no sheet \"{}\"\n{}", kind, usage};
    }
    return cells;
}

int run(const Arguments& arguments)
{
    const auto& words = arguments.words;
    // Whole lists are compared, so a surplus word, as in `recipes x`, falls through to the usage
    // text.
    if (words.empty()) {
        buildContent(arguments);
    } else if (words == std::vector<std::string>{"--help"}) {
        fmt::print("{}", usage);
    } else if (words == std::vector<std::string>{"recipes"}) {
        for (const Recipe& recipe : allRecipes().recipes)
            fmt::print("{}\n", recipe.name);
    } else if (words == std::vector<std::string>{"audit"}) {
        fmt::print("{}", auditWords(allSoundsOf(makePacks(allRecipes(), arguments.only)), Cache{Cache::usualFolder()}));
    } else if (words[0] == "sheet" && (words.size() == 2 || words.size() == 3)) {
        // Without a third word, frames and parts get "*" as their movie too, and `clipAt` then
        // takes the first pack of all.
        const Image sheet = contactSheet(cellsOf(words[1], words.size() == 3 ? words[2] : "*"));
        writeFile(arguments.output.empty() ? "sheet.png" : arguments.output, encodePng(sheet));
    } else {
        fmt::print(stderr, "{}", usage);
        return 2;
    }
    return 0;
}

} // namespace
} // namespace zunto::content

// The `try` covers the whole body, the parsing included. `ContentError` is a `std::runtime_error`
// and so ends up here as well.
int main(int count, char** given)
try {
    return zunto::content::run(zunto::content::parseArguments({given + 1, given + count}));
} catch (const std::exception& error) {
    fmt::print(stderr, "zunto-content: {}\n", error.what());
    return 1;
}
