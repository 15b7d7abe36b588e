#include "player/download/pack_installer.h"

#include "runtime/base/log.h"
#include "runtime/files/packs.h"
#include "runtime/movie/movie_file.h"

#include <algorithm>

namespace zunto {
namespace {

/// Beside the packs' root, where no entry's name can reach.
Location staging()
{
    return inStorage("staging");
}

Location stagedFile(std::string_view name)
{
    return staging() / "files" / name;
}

/// One path to a line, with the presence path first.
Location journal()
{
    return staging() / "journal";
}

/// "<pack>^<file>" brings the movie of that name; any other archive brings a story's folder.
std::string presencePathOf(std::string_view archiveName)
{
    const auto mark = archiveName.find('^');
    if (mark == std::string_view::npos)
        return std::string{archiveName};
    return fmt::format("{}/SWF/{}{}", archiveName.substr(0, mark), archiveName.substr(mark + 1), movieExtension);
}

bool isWanted(const Archive::Entry& entry)
{
    const auto& name = entry.name;
    return entry.regularFile && isConfinedPath(name) &&
           (name.ends_with(movieExtension) || name.ends_with(".mp3") || name.ends_with(".xml"));
}

/// "./a//b" is "a/b". One spelling for each file keeps the presence path from coming early under another.
std::string normalised(std::string_view name)
{
    auto path = "/" + std::string{name};
    for (const std::string_view idle : {"//", "/./"})
        for (auto at = path.find(idle); at != std::string::npos; at = path.find(idle, at))
            path.erase(at, idle.size() - 1);
    return path.substr(1);
}

/// False if something stays, so that the journal is kept for another try.
bool takeBackMoves(const Files& files)
{
    if (!files.exists(journal()))
        return true;
    const auto text = files.read(journal());
    if (!text)
        return false;
    std::vector<std::string> paths;
    for (std::size_t at = 0, end = 0; (end = text->find('\n', at)) != std::string::npos; at = end + 1)
        paths.push_back(text->substr(at, end - at));
    if (paths.empty() || files.exists(inPacks(paths.front())))
        return true;
    // Backwards, so that no movie stays without its sounds.
    return std::all_of(paths.rbegin(), paths.rend(),
                       [&](const auto& path) { return path.empty() || files.remove(inPacks(path)).has_value(); });
}

} // namespace

void PackInstaller::removeLeftovers(const Files& files)
{
    bool removed = takeBackMoves(files) && files.remove(staging());
    for (const auto& name : files.list(inStorage(packsRoot)).value_or(std::vector<std::string>{}))
        if (name.ends_with(".zip") && !files.remove(inPacks(name)))
            removed = false;
    if (!removed)
        log::warn("the leftovers of a download cannot be removed yet");
}

PackInstaller::PackInstaller(const Files& files, Archives& archives, std::string archiveName)
    : files(files), archives(archives), archiveName(std::move(archiveName))
{
}

PackInstaller::~PackInstaller()
{
    archive.reset();
    removeLeftovers(files);
}

Result<> PackInstaller::begin(std::string_view bytes)
{
    removeLeftovers(files);
    if (files.exists(staging()))
        return failure("the staging folder is not empty");

    const auto stored = inPacks(archiveName + ".zip");
    if (auto written = files.write(stored, bytes); !written)
        return written;
    auto opened = archives.open(*files.resolve(stored));
    if (!opened)
        return failure(opened.error());
    archive = std::move(*opened);
    if (archive->count() > maxEntries)
        return failure("the archive has too many entries");
    return {};
}

Result<bool> PackInstaller::proceed(std::size_t entries)
{
    for (; entries > 0 && handled < archive->count(); --entries)
        if (const auto unpacked = unpack(handled++); !unpacked)
            return failure(unpacked.error());
    if (handled < archive->count())
        return false;
    if (const auto moved = moveIntoPlace(); !moved)
        return failure(moved.error());
    return true;
}

Result<> PackInstaller::unpack(std::size_t index)
{
    const auto entry = archive->entry(index);
    if (!entry)
        return failure(entry.error());
    if (!isWanted(*entry)) {
        log::trace("entry {} of {} is skipped", index, archiveName);
        return {};
    }
    if (entry->size > maxUnpackedBytes - unpackedBytes)
        return failure("the archive unpacks to more than a pack may hold");
    unpackedBytes += entry->size;

    // Of two entries of one name the second would silently win, so an archive that has them is not trusted.
    const auto name = normalised(entry->name);
    if (!stagedNames.insert(name).second)
        return failure(fmt::format("the archive holds {} twice", name));
    const auto bytes = archive->read(index);
    if (!bytes)
        return failure(bytes.error());
    // A movie that cannot be read would make its item present and dead.
    if (name.ends_with(movieExtension))
        if (const auto movie = readMovie(*bytes); !movie)
            return failure(fmt::format("{}: {}", name, movie.error()));
    return files.write(stagedFile(staged.emplace_back(name)), *bytes);
}

Result<> PackInstaller::moveIntoPlace()
{
    const auto presence = presencePathOf(archiveName);
    if (!files.exists(stagedFile(presence)))
        return failure(fmt::format("the archive lacks {}", presence));

    // A movie makes its item present, so the movies come after the sounds. A new story's folder moves in one step.
    std::ranges::sort(staged);
    std::ranges::stable_partition(staged, [](const auto& path) { return !path.ends_with(movieExtension); });
    if (!files.exists(inPacks(presence))) {
        std::erase_if(staged, [&](const auto& path) { return path == presence || path.starts_with(presence + "/"); });
        staged.push_back(presence);
    }

    auto added = presence + "\n";
    for (const auto& path : staged)
        if (!files.exists(inPacks(path)))
            added += path + "\n";
    auto moved = files.write(journal(), added);
    for (auto path = staged.begin(); moved && path != staged.end(); ++path)
        moved = files.rename(stagedFile(*path), inPacks(*path));
    return moved;
}

} // namespace zunto
