#pragma once

#include "runtime/base/result.h"
#include "runtime/files/location.h"

#include <optional>
#include <vector>

namespace zunto {

class FileSystem;

/// Whether a path stays below the folder that it starts from: it is not empty or absolute, and has no ".." step,
/// backslash, scheme or control character.
bool isConfinedPath(std::string_view path);

/// The one way from a Location to a file. Only storage can be changed.
class Files {
public:
    Files(FileSystem& fileSystem, std::string applicationFolder, std::string storageFolder);

    /// The full path, or nothing if the location's path is not confined.
    std::optional<std::string> resolve(const Location& location) const;

    bool exists(const Location& location) const;
    Result<std::string> read(const Location& file, std::size_t maxBytes = 8 << 20) const;
    Result<std::vector<std::string>> list(const Location& folder) const;

    /// These make the folders that they need.
    Result<> write(const Location& file, std::string_view bytes) const;
    Result<> append(const Location& file, std::string_view bytes) const;
    Result<> rename(const Location& from, const Location& to) const;
    /// Writes under a temporary name and renames, so that a kill leaves the old content or the new.
    Result<> replace(const Location& file, std::string_view bytes) const;
    Result<> remove(const Location& location) const;

private:
    Result<std::string> readable(const Location& location) const;
    Result<std::string> writable(const Location& location) const;
    /// A writable path whose folder exists.
    Result<std::string> prepared(const Location& location) const;

    FileSystem& fileSystem;
    std::string applicationFolder;
    std::string storageFolder;
};

} // namespace zunto
