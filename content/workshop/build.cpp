/*
 * Turns recipes into two trees of files, one for the application and one for its server. The packs
 * are made first, because the catalogs, the icons movie and the sound plans are all drawn from
 * them. The sounds are then recorded in one batch, after which the movies, the archives and the
 * shipped sounds are made as separate jobs in parallel. The pack list has to wait for those jobs,
 * since it needs the archive sizes that they leave behind.
 */
#include "content/workshop/build.h"

#include "content/base/digest.h"
#include "content/base/parallel.h"
#include "content/sound/studio.h"
#include "content/workshop/fonts_movie.h"
#include "content/workshop/icons.h"
#include "content/workshop/made_packs.h"
#include "content/workshop/output_folder.h"
#include "runtime/movie/movie_file.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>
#include <utility>

namespace zunto::content {
namespace {

const std::string appFolder = "app/";
const std::string serverFolder = "server/";
const std::string archiveFolder = serverFolder + "zunto_englishApp/";

/// Sounds by their paths, each with the first recipe that asked for it.
class SoundPlan {
public:
    struct Planned {
        std::string recipe;
        Pack::SoundFile file;
    };

    // A path may be asked for repeatedly as long as the sound is equal; the first request stays
    // and later ones add nothing. So each path is planned once, which matters because
    // OutputFolder::put refuses a second file at the same path.
    void add(const std::string& recipe, const std::vector<Pack::SoundFile>& files)
    {
        for (const Pack::SoundFile& file : files) {
            // The map takes the place that the file is about to get in planned; for a known path,
            // emplace changes nothing and gives the old place.
            const auto [index, fresh] = indexByPath.emplace(file.path, planned.size());
            if (fresh)
                planned.push_back({recipe, file});
            else if (const Planned& first = planned[index->second]; first.file.sound != file.sound)
                throw ContentError{"{}: {} is to be {}, but {} makes it {}",
                                   recipe,
                                   file.path,
                                   file.sound.title(),
                                   first.recipe,
                                   first.file.sound.title()};
        }
    }

    // In the order of the requests. indexByPath refers to it by position, so entries may only be
    // appended.
    std::vector<Planned> planned;

private:
    std::map<std::string, std::size_t> indexByPath;
};

// Records everything in one batch and, if that fails, works out which recipe to name. It first
// looks for a sound whose title occurs in the message; failing that, it records the sounds singly
// until one fails on behalf of its recipe.
void recordAll(const Studio& studio, std::initializer_list<const SoundPlan*> plans)
{
    std::vector<Sound> sounds;
    for (const SoundPlan* plan : plans)
        for (const auto& planned : plan->planned)
            sounds.push_back(planned.file.sound);
    try {
        studio.prepare(sounds);
    } catch (const ContentError& error) {
        for (const SoundPlan* plan : plans)
            for (const auto& [recipe, file] : plan->planned)
                if (std::string_view{error.what()}.contains(file.sound.title()))
                    throw ContentError{"{}: {}", recipe, error.what()};
        // It befell a whole batch, as a missing tool does. One by one, the first sound that needs it fails again.
        for (const SoundPlan* plan : plans)
            for (const auto& planned : plan->planned)
                onBehalfOf(planned.recipe, [&] { studio.record(planned.file.sound); });
        // Reached only if every sound succeeds on its own; the first error then goes on unchanged.
        throw;
    }
}

/// The child of a timeline at a path of names, or null.
const Symbol* childAt(const Symbol& parent, std::string_view path)
{
    // For "a/b" the name is "a" and the recursion gets "b". Without a slash, find gives npos and
    // the name is the whole path, which is how the end is recognised below.
    const std::string_view name = path.substr(0, path.find('/'));
    const auto* timeline = std::get_if<Timeline>(&parent.body);
    if (!timeline)
        return nullptr;
    const auto placement = std::ranges::find(timeline->placements, name, &Placement::name);
    if (placement == timeline->placements.end())
        return nullptr;
    return name.size() == path.size() ? placement->symbol.get()
                                      : childAt(*placement->symbol, path.substr(name.size() + 1));
}

/// The bytes of a movie, which the application is sure to accept, and which holds every child that its game looks for.
std::string bytesOf(const MovieBuilder& builder, const std::vector<std::string>& promised = {})
{
    const Movie movie = builder.movie();
    for (const std::string& path : promised)
        if (!childAt(*movie.root, path))
            throw ContentError{"the movie has no child \"{}\", which its game looks for", path};
    std::string bytes = writeMovie(movie);
    // Reading the bytes back with the runtime's own reader stops the build before a refused movie
    // is put.
    if (const auto read = readMovie(bytes); !read)
        throw ContentError{"the application would refuse the movie: {}", read.error()};
    return bytes;
}

// The contents are gathered on each run, but put calls zipped only if their paths or digests
// differ from the last time, or the archive on disk has changed.
std::size_t putArchive(const Pack& pack, const Studio& studio, OutputFolder& output)
{
    FileSet files;
    // Only the first movie is checked for the promised children: exchange yields true once and
    // false from then on.
    for (bool first = true; const auto& [path, builder] : pack.movies)
        files[path] = bytesOf(builder, std::exchange(first, false) ? pack.promised : std::vector<std::string>{});
    for (const auto& [path, sound] : pack.sounds)
        files[path] = studio.record(sound).mp3;
    for (const auto& [path, write] : pack.dataFiles)
        files[path] = write(studio);

    // FileSet is sorted by path, so the same files give the same string whatever order the pack
    // lists them in.
    std::string ingredients;
    for (const auto& [path, bytes] : files)
        ingredients += path + digest(bytes);
    return output.put(archiveFolder + pack.archiveName + ".zip", digest(ingredients), [&] { return zipped(files); });
}

/// "PopTheABC" as "Pop The ABC".
std::string spacedOut(std::string_view name)
{
    std::string title;
    for (const char letter : name) {
        // A space goes only between a small letter and a capital, so "ABC" stays together. An
        // underscore has already become a space, which is no small letter, so "pop_The" gives "Pop
        // The" with a single space.
        if (!title.empty() && std::islower(title.back()) && std::isupper(letter))
            title += ' ';
        title += title.empty() ? static_cast<char>(std::toupper(letter)) : letter == '_' ? ' ' : letter;
    }
    return title;
}

// sizes must run parallel to packs: sizes[i] is the size of the archive made from packs[i].
std::string packList(const std::vector<MadePack>& packs, const std::vector<std::size_t>& sizes)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("filemanager");
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const Pack& pack = packs[i].pack;
        const std::string title = pack.title.empty() ? spacedOut(pack.movieName) : pack.title;
        pugi::xml_node entry = root.append_child("fileman");
        entry.append_attribute("fileName") = pack.archiveName.c_str();
        entry.append_attribute("fileDispName") = title.c_str();
        entry.append_attribute("downloadName") = title.c_str();
        entry.append_attribute("size") = sizes[i];
    }
    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

/// The application's own movies, each as a job that makes and writes it.
std::vector<std::function<void()>> movieJobs(const Sources& sources, const std::vector<Offer>& offers,
                                             const Catalogs& catalogs, const Cache& cache, OutputFolder& output)
{
    // A job owns its file name and its maker, but refers to output, and the makers below refer to
    // the other arguments, so the jobs must run while build still holds these.
    const auto job = [&output](std::string name, std::function<MovieBuilder()> make) {
        return [&output, file = name.append(movieExtension), make = std::move(make)] {
            onBehalfOf(file, [&] { output.put(appFolder + file, bytesOf(make())); });
        };
    };
    return {job("icons", [&] { return sources.iconsMovie(iconsOf(offers), catalogs.headers); }),
            job("host", sources.hostMovie),
            job("loadFonts", [&] { return fontsMovie(sources.shippedFiles.at("langXML.xml"), catalogs, cache); })};
}

} // namespace

void build(const Sources& sources, const std::string& recipePattern, const Cache& cache, OutputFolder& output)
{
    // Only a literal "*" counts as complete. A pattern that happens to fit every recipe is still
    // treated as partial.
    const Offers completeness = recipePattern == "*" ? Offers::All : Offers::Some;
    const Curriculum curriculum = parseCurriculum(sources.curriculum);
    const std::vector<MadePack> packs = makePacks(sources.book, recipePattern);
    const std::vector<Offer> offers = offersOf(packs);
    const Catalogs catalogs = makeCatalogs(curriculum, offers, completeness);

    // There are two plans because the sounds end up in different places: these become loose files
    // in the application folder, the packed ones go into the archives. Paths are compared only
    // within a plan.
    SoundPlan shipped;
    SoundPlan packed;
    shipped.add("the shipped sounds", sources.shippedSounds);
    for (const auto& [recipe, pack] : packs) {
        shipped.add(recipe, pack.commonSounds);
        packed.add(recipe, pack.sounds);
    }
    const Studio studio{cache};
    // Done before the jobs, so that a sound that cannot be made is reported with the recipe that
    // asked for it.
    recordAll(studio, {&shipped, &packed});

    std::vector<std::function<void()>> jobs = movieJobs(sources, offers, catalogs, cache, output);
    // Has its full length before the jobs start. Each archive job writes only its own element, so
    // no lock is needed.
    std::vector<std::size_t> sizes(packs.size());
    // i is captured by value because the jobs run after this loop has ended.
    for (std::size_t i = 0; i < packs.size(); ++i)
        jobs.emplace_back([&, i] {
            sizes[i] = onBehalfOf(packs[i].recipe, [&] { return putArchive(packs[i].pack, studio, output); });
        });
    // The jobs refer to the elements of shipped.planned, so the plan must not change until they
    // have run.
    for (const auto& planned : shipped.planned)
        jobs.emplace_back([&] { output.put(appFolder + planned.file.path, studio.record(planned.file.sound).mp3); });
    parallelFor(jobs.size(), [&](std::size_t i) { jobs[i](); });

    for (const auto& [path, bytes] : sources.shippedFiles)
        output.put(appFolder + path, bytes);
    for (std::size_t grade = 0; grade < gradeNames.size(); ++grade)
        output.put(fmt::format("{}{}_Data.xml", appFolder, gradeNames[grade]), catalogs.xml[grade]);
    output.put(appFolder + "filemanager.xml", packList(packs, sizes));
    for (const auto& [path, bytes] : sources.servedFiles)
        output.put(serverFolder + path, bytes);
    // Comes last, so a build that throws earlier has removed nothing. A partial build has not put
    // the other recipes' archives, and removeStale would delete them.
    if (completeness == Offers::All)
        output.removeStale();
}

} // namespace zunto::content
