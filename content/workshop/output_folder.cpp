/*
 * Writes a build's files, skipping those whose ingredients and state on disk match the ledger of
 * the last finished build. The constructor takes the lock and loads the ledger, put marks each
 * path as wanted and updates its entry, removeStale drops what was not put, and finish saves the
 * ledger. Only put takes the mutex, so the others must not run alongside it.
 */
#include "content/workshop/output_folder.h"

#include "content/base/digest.h"
#include "content/base/disk.h"
#include "content/movie/content_error.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zunto::content {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(std::string where) : folder(std::move(where))
{
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    // Programs that are started meanwhile do not inherit the descriptor, so they cannot keep the
    // lock after the destructor closes it.
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        throw ContentError{"cannot make the folder {}", folder};
    // Waits until another build lets go. The ledger is read only after this, so it is the one
    // which that build left.
    flock(lock, LOCK_EX);

    std::istringstream lines{readFileIfThere(ledgerPath()).value_or("")};
    lines >> lastStamp;
    Entry entry;
    for (std::string path; std::getline(lines >> entry.ingredients >> entry.state >> std::ws, path);)
        ledger[path] = entry;
}

OutputFolder::~OutputFolder()
{
    close(lock);
}

std::string OutputFolder::stateOf(const std::string& path) const
{
    struct stat file{};
    if (stat((folder + '/' + path).c_str(), &file) != 0)
        return "";
    return fmt::format("{}@{}.{}", file.st_size, file.st_mtim.tv_sec, file.st_mtim.tv_nsec);
}

bool OutputFolder::isCurrent(const std::string& stamp) const
{
    return stamp == lastStamp &&
           std::ranges::all_of(ledger, [&](const auto& entry) { return stateOf(entry.first) == entry.second.state; });
}

std::size_t OutputFolder::put(const std::string& path, std::string_view bytes)
{
    return put(path, digest(bytes), [&] { return std::string{bytes}; });
}

std::size_t OutputFolder::put(const std::string& path, const std::string& ingredients,
                              const std::function<std::string()>& make)
{
    std::unique_lock held{guard};
    if (!wanted.insert(path).second)
        throw ContentError{"the file {} is made twice", path};
    Entry& entry = ledger[path];
    // The entry can be used unlocked: inserting into a map moves no other entry, and wanted lets
    // no second caller have this path. So make can run on several threads at once.
    held.unlock();

    if (entry.ingredients != ingredients || entry.state != stateOf(path)) {
        writeFile(folder + '/' + path, make());
        entry = {ingredients, stateOf(path)};
        held.lock();
        ++written;
    }
    return fs::file_size(folder + '/' + path);
}

void OutputFolder::removeStale()
{
    std::erase_if(ledger, [&](const auto& entry) { return !wanted.contains(entry.first); });
    // Only below the folders that were filled: the one that holds them may be somebody's own.
    std::set<std::string> filled;
    for (const std::string& path : wanted)
        filled.insert(path.substr(0, path.find('/')) + '/');
    for (const std::string& top : filled)
        for (const std::string& path : filesBelow(folder + '/' + top))
            if (!wanted.contains(top + path))
                fs::remove(folder + '/' + top + path);
}

// Belongs at the very end: if a build breaks off earlier, the old ledger stays, and files written
// since no longer match it. The stamp must be a single word, as the constructor reads it back as
// one.
void OutputFolder::finish(const std::string& stamp)
{
    std::string text = stamp + '\n';
    for (const auto& [path, entry] : ledger)
        text += fmt::format("{} {} {}\n", entry.ingredients, entry.state, path);
    writeFile(ledgerPath(), text);
}

} // namespace zunto::content
