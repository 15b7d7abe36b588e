#pragma once

#include "runtime/base/result.h"

#include <string_view>
#include <vector>

namespace zunto {

/// Files by their full paths. Application code goes through `Files`, which resolves and confines the paths.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& path) = 0;
    /// Fails for a file of more than `maxBytes`.
    virtual Result<std::string> read(const std::string& path, std::size_t maxBytes) = 0;
    /// The names in a folder, sorted.
    virtual Result<std::vector<std::string>> list(const std::string& folder) = 0;

    /// Creates or replaces a file. With `durable` the bytes are on the disk when it returns.
    virtual Result<> write(const std::string& path, std::string_view bytes, bool durable) = 0;
    virtual Result<> append(const std::string& path, std::string_view bytes) = 0;
    virtual Result<> makeFolders(const std::string& path) = 0;
    /// Moves a file or a folder in one step, replacing a file that is in the way.
    virtual Result<> rename(const std::string& from, const std::string& to) = 0;
    /// Removes a file, or a folder with all in it. What is not there counts as removed.
    virtual Result<> remove(const std::string& path) = 0;
};

} // namespace zunto
