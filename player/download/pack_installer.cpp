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

/// One path to a line, with the presence path first, and a last line that makes a journal which was cut short or
/// damaged known as such.
Location journal()
{
    return staging() / "journal";
}

std::uint64_t checksumOf(std::string_view text)
{
    std::uint64_t sum = 0xcbf2'9ce4'8422'2325;
    for (const unsigned char byte : text)
        sum = (sum ^ byte) * 0x100'0000'01b3;
    return sum;
}

/// Nothing unless the text is a whole journal: one that the installer wrote, byte for byte.
std::optional<std::vector<std::string>> readJournal(std::string_view text)
{
    if (!text.ends_with('\n'))
        return std::nullopt;
    const auto lastLine = text.rfind('\n', text.size() - 2);
    const auto body = text.substr(0, lastLine == std::string_view::npos ? 0 : lastLine + 1);
    std::vector<std::string> paths;
    for (std::size_t at = 0, end = 0; (end = body.find('\n', at)) != std::string_view::npos; at = end + 1)
        paths.emplace_back(body.substr(at, end - at));
    if (text != PackInstaller::journalOf(paths))
        return std::nullopt;
    return paths;
}

/// "<pack>^<file>" brings the movie of that name; any other archive brings a story's folder.
std::string presencePathOf(std::string_view archiveName)
{
    const auto mark = archiveName.find('^');
    if (mark == std::string_view::npos)
        return std::string{archiveName};
    return fmt::format("{}/SWF/{}{}", archiveName.substr(0, mark), archiveName.substr(mark + 1), movieExtension);
}

bool isPackFileName(std::string_view name)
{
    return name.ends_with(movieExtension) || name.ends_with(".mp3") || name.ends_with(".xml");
}

bool isWanted(const Archive::Entry& entry)
{
    return entry.regularFile && isConfinedPath(entry.name) && isPackFileName(entry.name);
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

/// A file that an installation may have moved in: of a pack's kind, and spelt as the installer spells it. No folder
/// is ever taken back, so a damaged line cannot name one.
bool canBeTakenBack(std::string_view path)
{
    return isConfinedPath(path) && isPackFileName(path) && normalised(path) == path;
}

/// False if something stays, so that the journal is kept for another try. A journal that cannot be read whole may be
/// left by a kill before the first move, or by a bad disk; either way nothing of it can be trusted, so it is dropped.
bool takeBackMoves(const Files& files)
{
    if (!files.exists(journal()))
        return true;
    const auto text = files.read(journal());
    const auto paths = text ? readJournal(*text) : std::nullopt;
    if (!paths) {
        log::warn("the journal of a download is damaged: {}", text ? "it is not whole" : text.error());
        return true;
    }
    if (paths->empty() || files.exists(inPacks(paths->front())))
        return true;
    // Backwards, so that no movie stays without its sounds.
    return std::all_of(paths->rbegin(), paths->rend(), [&](const auto& path) {
        return !canBeTakenBack(path) || files.remove(inPacks(path)).has_value();
    });
}

} // namespace

std::string PackInstaller::journalOf(const std::vector<std::string>& paths)
{
    std::string text;
    for (const auto& path : paths)
        text += path + "\n";
    return text + fmt::format("end {} {:016x}\n", paths.size(), checksumOf(text));
}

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

    std::vector<std::string> added{presence};
    for (const auto& path : staged)
        if (!files.exists(inPacks(path)))
            added.push_back(path);
    // On the disk before the first move, so that a power cut cannot leave moves without their record.
    auto moved = files.replace(journal(), journalOf(added));
    for (auto path = staged.begin(); moved && path != staged.end(); ++path)
        moved = files.rename(stagedFile(*path), inPacks(*path));
    return moved;
}

} // namespace zunto
