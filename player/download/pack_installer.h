#pragma once

#include "runtime/files/files.h"
#include "runtime/ports/archives.h"

#include <set>

namespace zunto {

/// Puts one archive's files below the packs' root, so that its item is at every moment either whole or missing.
///
/// The entries are unpacked into a staging folder and then moved into place, last of all the path by which the item
/// counts as present. A journal lists what the moves add, so that moves that stopped half way can be taken back.
class PackInstaller {
public:
    static constexpr std::size_t maxEntries = 10'000;
    static constexpr std::uint64_t maxUnpackedBytes = 128 << 20;

    /// Removes all that an unfinished installation has left, in this run or in an earlier one. Only files that an
    /// installation moved in are taken back, and only as its journal, read whole, lists them.
    static void removeLeftovers(const Files& files);
    /// The text of a journal that lists those paths.
    static std::string journalOf(const std::vector<std::string>& paths);

    PackInstaller(const Files& files, Archives& archives, std::string archiveName);
    ~PackInstaller();
    PackInstaller(const PackInstaller&) = delete;
    PackInstaller& operator=(const PackInstaller&) = delete;

    /// Stores the archive and opens it.
    Result<> begin(std::string_view bytes);
    /// Handles up to that many entries. True once the last is done and the item is present.
    Result<bool> proceed(std::size_t entries);

private:
    Result<> unpack(std::size_t index);
    Result<> moveIntoPlace();

    const Files& files;
    Archives& archives;
    std::string archiveName;
    std::unique_ptr<Archive> archive;
    std::size_t handled = 0;
    std::uint64_t unpackedBytes = 0;
    std::vector<std::string> staged;
    std::set<std::string> stagedNames;
};

} // namespace zunto
