/*
 * Turns a Location into a full path and hands the work to the file system, or returns a failure if
 * the path is refused. The checks build on each other: resolve confines the path, readable turns a
 * refusal into an error, writable also demands storage, and prepared makes the folder as well.
 * Each operation starts from the weakest of these that it needs.
 */
#include "runtime/files/files.h"

#include "runtime/ports/file_system.h"

#include <algorithm>

namespace zunto {

bool isConfinedPath(std::string_view path)
{
    // The parameter is unsigned because bytes above 0x7F, as in UTF-8 names, could otherwise be
    // negative and count as control characters.
    const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\' || c == ':'; };
    if (path.empty() || path.front() == '/' || std::ranges::any_of(path, forbidden))
        return false;
    // The added slashes let one search find a ".." step at the start, in the middle or at the end:
    // "a/.." becomes "/a/../" and is refused, while "a..b" passes.
    return !("/" + std::string{path} + "/").contains("/../");
}

Files::Files(FileSystem& fileSystem, std::string applicationFolder, std::string storageFolder)
    : fileSystem(fileSystem), applicationFolder(std::move(applicationFolder)), storageFolder(std::move(storageFolder))
{
}

std::optional<std::string> Files::resolve(const Location& location) const
{
    if (!isConfinedPath(location.path))
        return std::nullopt;
    return (location.root == Location::Root::Application ? applicationFolder : storageFolder) + "/" + location.path;
}

Result<std::string> Files::readable(const Location& location) const
{
    if (auto path = resolve(location))
        return std::move(*path);
    return failure("not a permitted path: " + location.path);
}

Result<std::string> Files::writable(const Location& location) const
{
    if (location.root != Location::Root::Storage)
        return failure("the application folder is read-only: " + location.path);
    return readable(location);
}

Result<std::string> Files::prepared(const Location& location) const
{
    auto path = writable(location);
    if (!path)
        return path;
    // The slash that resolve puts after the root folder guarantees that rfind finds one. For
    // "/data/stores/a.json" this makes "/data/stores".
    const Result<> made = fileSystem.makeFolders(path->substr(0, path->rfind('/')));
    return made ? path : failure(made.error());
}

bool Files::exists(const Location& location) const
{
    const auto path = resolve(location);
    return path && fileSystem.exists(*path);
}

Result<std::string> Files::read(const Location& file, std::size_t maxBytes) const
{
    const auto path = readable(file);
    return path ? fileSystem.read(*path, maxBytes) : failure(path.error());
}

Result<std::vector<std::string>> Files::list(const Location& folder) const
{
    const auto path = readable(folder);
    return path ? fileSystem.list(*path) : failure(path.error());
}

Result<> Files::write(const Location& file, std::string_view bytes) const
{
    const auto path = prepared(file);
    return path ? fileSystem.write(*path, bytes, false) : failure(path.error());
}

Result<> Files::append(const Location& file, std::string_view bytes) const
{
    const auto path = prepared(file);
    return path ? fileSystem.append(*path, bytes) : failure(path.error());
}

Result<> Files::rename(const Location& from, const Location& to) const
{
    // The source is not prepared, so a rename does not make folders for a file that is to be moved
    // away. The target's folder is made once the source path has been accepted.
    const auto source = writable(from);
    if (!source)
        return failure(source.error());
    const auto target = prepared(to);
    return target ? fileSystem.rename(*source, *target) : failure(target.error());
}

Result<> Files::replace(const Location& file, std::string_view bytes) const
{
    const auto path = prepared(file);
    if (!path)
        return failure(path.error());
    // The suffix keeps the temporary file in the target's folder, which prepared has just made.
    const std::string temporary = *path + ".partial";
    Result<> done = fileSystem.write(temporary, bytes, true);
    if (done)
        done = fileSystem.rename(temporary, *path);
    // The result of this removal is dropped, so that the caller gets the error that stopped the
    // write or the rename.
    if (!done)
        (void)fileSystem.remove(temporary);
    return done;
}

Result<> Files::remove(const Location& location) const
{
    const auto path = writable(location);
    return path ? fileSystem.remove(*path) : failure(path.error());
}

} // namespace zunto
