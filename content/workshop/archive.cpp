/*
 * Packs files into a zip archive through libzip, which writes a scratch file that is then read
 * back. The fixed date and the sorted order of FileSet keep the bytes the same from run to run.
 */
#include "content/workshop/archive.h"

#include "content/base/disk.h"
#include "content/movie/content_error.h"

#include <zip.h>

#include <memory>

namespace zunto::content {
namespace {

// A DOS date has the day in its low five bits, then the month, then the years since 1980, so this
// is 33.
constexpr zip_uint16_t firstOfJanuary1980 = 1 << 5 | 1;
constexpr zip_uint32_t quickDeflation = 3;

bool add(zip_t* archive, const std::string& path, const std::string& bytes)
{
    // The source only points at the bytes, so they must live until zip_close, which reads them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8);
    // libzip takes over the source only if the file was added.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const zip_int32_t method = path.ends_with(".mp3") ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
    return zip_set_file_compression(archive, index, method, quickDeflation) == 0 &&
           zip_file_set_dostime(archive, index, 0, firstOfJanuary1980, 0) == 0;
}

} // namespace

std::string zipped(const FileSet& files)
{
    const ScratchFolder scratch;
    const std::string file = scratch / "archive.zip";
    std::unique_ptr<zip_t, decltype(&zip_discard)> archive{zip_open(file.c_str(), ZIP_CREATE, nullptr), zip_discard};
    if (!archive)
        throw ContentError{"cannot write {}", file};
    for (const auto& [path, bytes] : files)
        if (!add(archive.get(), path, bytes))
            throw ContentError{"cannot pack {}: {}", path, zip_strerror(archive.get())};
    if (zip_close(archive.get()) != 0)
        throw ContentError{"cannot write {}: {}", file, zip_strerror(archive.get())};
    static_cast<void>(archive.release()); // Closing has freed it.
    return readFile(file);
}

} // namespace zunto::content
