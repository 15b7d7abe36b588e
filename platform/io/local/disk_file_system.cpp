/*
 * Implements the file port with system calls for file contents and std::filesystem for folders,
 * moves and removal. Writing and appending share one routine and differ in the open mode and in
 * whether the data is synced. Failures come back as one line that holds the verb, the path and the
 * system's reason.
 */
#include "platform/io/local/disk_file_system.h"

#include "platform/io/local/descriptor.h"

#include <fmt/core.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zunto {
namespace {

namespace fs = std::filesystem;

// The default error is evaluated anew at each call, so a caller that relies on errno must call
// this directly after the failing system call, before anything else can change it.
std::unexpected<std::string> cannot(std::string_view verb, const std::string& path,
                                    std::error_code error = {errno, std::generic_category()})
{
    return failure(fmt::format("cannot {} {}: {}", verb, path, error.message()));
}

Result<> outcome(std::string_view verb, const std::string& path, std::error_code error)
{
    if (error)
        return cannot(verb, path, error);
    return {};
}

Result<> put(const std::string& path, std::string_view bytes, int mode, bool durable)
{
    Descriptor file{path, O_WRONLY | O_CREAT | mode};
    if (!file)
        return cannot("create", path);
    // A write may take fewer bytes than it was given, so the view shrinks by what was taken until
    // it is empty. A signal that interrupts the call is no failure, and the same bytes are tried
    // again.
    while (!bytes.empty()) {
        const auto written = ::write(file.get(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return cannot("write", path);
    }
    // The sync needs the descriptor still open, so it comes before the close. The close is made
    // here because the destructor would drop its result.
    if ((durable && ::fdatasync(file.get()) != 0) || !file.close())
        return cannot("write", path);
    return {};
}

} // namespace

bool DiskFileSystem::exists(const std::string& path)
{
    return ::access(path.c_str(), F_OK) == 0;
}

Result<std::string> DiskFileSystem::read(const std::string& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the type can
    // be checked.
    const Descriptor file{path, O_RDONLY | O_NONBLOCK};
    struct stat status{};
    if (!file || ::fstat(file.get(), &status) != 0)
        return cannot("read", path);
    if (!S_ISREG(status.st_mode))
        return failure(fmt::format("{} is not a regular file", path));
    const auto size = static_cast<std::size_t>(status.st_size);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (size > maxBytes)
        return failure(fmt::format("{} is larger than {} bytes", path, maxBytes));

    std::string bytes(size, '\0');
    std::size_t filled = 0;
    while (filled < size) {
        const auto got = ::read(file.get(), bytes.data() + filled, size - filled);
        // The file has become shorter since its size was taken. What was read is kept, and the
        // string is cut to it below.
        if (got == 0)
            break;
        if (got > 0)
            filled += static_cast<std::size_t>(got);
        else if (errno != EINTR)
            return cannot("read", path);
    }
    bytes.resize(filled);
    return bytes;
}

Result<std::vector<std::string>> DiskFileSystem::list(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // The increment with an error code is used because ++ would throw. A failure ends the loop and
    // is told apart from a normal end afterwards.
    for (fs::directory_iterator entry{folder, error}; !error && entry != fs::directory_iterator{};
         entry.increment(error))
        names.push_back(entry->path().filename());
    if (error)
        return cannot("list", folder, error);
    // The system gives the entries in no particular order.
    std::ranges::sort(names);
    return names;
}

Result<> DiskFileSystem::write(const std::string& path, std::string_view bytes, bool durable)
{
    return put(path, bytes, O_TRUNC, durable);
}

Result<> DiskFileSystem::append(const std::string& path, std::string_view bytes)
{
    return put(path, bytes, O_APPEND, false);
}

Result<> DiskFileSystem::makeFolders(const std::string& path)
{
    std::error_code error;
    // A folder that already exists is no error.
    fs::create_directories(path, error);
    return outcome("create", path, error);
}

Result<> DiskFileSystem::rename(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    return outcome("move a file to", to, error);
}

Result<> DiskFileSystem::remove(const std::string& path)
{
    std::error_code error;
    // Takes a folder with all it holds. A path that does not exist counts as removed.
    fs::remove_all(path, error);
    return outcome("remove", path, error);
}

} // namespace zunto
