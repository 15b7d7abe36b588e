#pragma once

#include "platform/io/local/disk_file_system.h"

#include <optional>

namespace zunto {

/// The disk, with a fault at a chosen one of its operations. A write that fails leaves half of its bytes.
class FaultyDisk : public DiskFileSystem {
public:
    enum class Fault {
        Once, ///< That operation fails.
        Dead ///< Nothing changes from that operation on, as if the process had been killed in it.
    };

    /// Counted from 1, from now.
    void failAt(int operation, Fault kind);
    void repair() { countdown.reset(); }
    bool hasFailed() const { return countdown && *countdown <= 0; }
    /// What the operation that failed first was about.
    const std::string& failedPath() const { return firstFailure; }

    Result<std::string> read(const std::string& path, std::size_t maxBytes) override;
    Result<std::vector<std::string>> list(const std::string& folder) override;
    Result<> write(const std::string& path, std::string_view bytes, bool durable) override;
    Result<> append(const std::string& path, std::string_view bytes) override;
    Result<> makeFolders(const std::string& path) override;
    Result<> rename(const std::string& from, const std::string& to) override;
    Result<> remove(const std::string& path) override;

private:
    bool works(const std::string& path);

    std::optional<int> countdown;
    std::string firstFailure;
    Fault fault = Fault::Once;
};

} // namespace zunto
