/*
 * Confronts the file system with a device that has no room and with paths that have no end, where
 * it must report failure instead of hanging.
 */
#include "content/base/disk.h"
#include "platform/io/local/disk_file_system.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace zunto {
namespace {

TEST(Disk, ReportsAFullDiskAndReadsNothingEndless)
{
    DiskFileSystem disk;
    const content::ScratchFolder folder;
    ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);

    EXPECT_FALSE(disk.write("/dev/full", "x", false));
    // Opening a pipe for reading normally blocks until a writer comes, and /dev/zero never ends,
    // so neither can simply be read to its end.
    for (const auto& path : {folder / "pipe", folder.path(), std::string{"/dev/zero"}})
        EXPECT_FALSE(disk.read(path, 1 << 20)) << path;
}

} // namespace
} // namespace zunto
