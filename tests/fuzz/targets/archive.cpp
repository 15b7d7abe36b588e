/*
 * Unpacks the bytes through the real installer into a scratch folder on disk, then compares what
 * the installer reports with what the storage holds. A mismatch or a stray file is thrown as a
 * logic error, while a plain refusal just returns false.
 */
#include "content/base/disk.h"
#include "platform/io/local/disk_file_system.h"
#include "platform/io/local/zip_archives.h"
#include "player/download/pack_installer.h"
#include "runtime/files/packs.h"
#include "tests/fuzz/targets/fuzz_target.h"

#include <stdexcept>

namespace zunto {
namespace {

/// Installs an archive as a game's and as a story's. The item must end up present or leave nothing, and no file may
/// land outside the packs' folder.
class ArchiveTarget final : public FuzzTarget {
public:
    bool take(std::string_view bytes) override
    {
        // The story's turn comes only if the game's install fails, and it starts in a fresh
        // folder.
        return install(bytes, "Toy^ball", "Toy/SWF/ball.movie") || install(bytes, "Tale", "Tale");
    }

private:
    bool install(std::string_view bytes, std::string archiveName, std::string_view presencePath)
    {
        const content::ScratchFolder folder;
        // The storage lies two levels down, so an entry that climbs out of it by a ".." or two
        // still lands where the search for stray files looks.
        const Files files{disk, folder / "application", folder / "deep/storage"};
        // The installer is destroyed at the end of this lambda, before the storage is examined.
        const bool installed = [&] {
            PackInstaller installer{files, archives, std::move(archiveName)};
            return installer.begin(bytes) && installer.proceed(PackInstaller::maxEntries).value_or(false);
        }();

        if (installed != files.exists(inPacks(presencePath)))
            throw std::logic_error{"the installer and the storage differ on whether the item is present"};
        for (const std::string& file : content::filesBelow(folder.path())) {
            if (!installed || !file.starts_with("deep/storage/" + std::string{packsRoot} + "/"))
                throw std::logic_error{"a stray file: " + file};
        }
        return installed;
    }

    DiskFileSystem disk;
    ZipArchives archives;
};

} // namespace

std::unique_ptr<FuzzTarget> makeArchiveTarget()
{
    return std::make_unique<ArchiveTarget>();
}

} // namespace zunto
