#pragma once

#include "runtime/ports/file_system.h"

namespace zunto {

/// The machine's own files.
class DiskFileSystem : public FileSystem {
public:
    bool exists(const std::string& path) override;
    /// Reads regular files only, so that a pipe or a device cannot hold the application up.
    Result<std::string> read(const std::string& path, std::size_t maxBytes) override;
    Result<std::vector<std::string>> list(const std::string& folder) override;
    Result<> write(const std::string& path, std::string_view bytes, bool durable) override;
    Result<> append(const std::string& path, std::string_view bytes) override;
    Result<> makeFolders(const std::string& path) override;
    Result<> rename(const std::string& from, const std::string& to) override;
    Result<> remove(const std::string& path) override;
};

} // namespace zunto
