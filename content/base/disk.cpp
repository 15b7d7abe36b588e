/*
 * Reads, writes and lists files, and makes scratch folders. Reading rests on `readFileIfThere`,
 * whose empty result the two stricter readers turn into a `ContentError`. Writing fills a draft
 * and then renames it into place, so a reader meets the old file or the new one.
 */
#include "content/base/disk.h"

#include "content/movie/content_error.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zunto::content {

namespace fs = std::filesystem;

std::string sourcePath(std::string_view relative)
{
    return fmt::format("{}/{}", ZUNTO_SOURCE_DIR, relative);
}

std::optional<std::string> readFileIfThere(const std::string& path)
{
    std::error_code error;
    std::ifstream file{path, std::ios::binary | std::ios::ate};
    // On Linux a folder can be opened for reading too, but it gives no usable size.
    if (!file || !fs::is_regular_file(path, error))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(file.tellg()), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::string readFile(const std::string& path)
{
    if (auto bytes = readFileIfThere(path))
        return std::move(*bytes);
    throw ContentError{"cannot read {}", path};
}

std::string readPackageFile(const std::string& path, std::string_view package)
{
    if (auto bytes = readFileIfThere(path))
        return std::move(*bytes);
    throw ContentError{"cannot read {}: install the package {}", path, package};
}

void writeFile(const std::string& path, std::string_view bytes)
{
    std::error_code error;
    fs::create_directories(fs::path{path}.parent_path(), error);
    // The draft lies beside its target because a rename cannot cross file systems; the thread id
    // keeps concurrent threads from sharing one.
    const std::string draft = fmt::format("{}.{}.draft", path, gettid());
    std::ofstream file{draft, std::ios::binary};
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the buffer, so a full disk shows in the stream's state before the rename.
    file.close();
    if (file)
        fs::rename(draft, path, error);
    if (!file || error) {
        fs::remove(draft, error);
        throw ContentError{"cannot write {}", path};
    }
}

std::vector<std::string> filesBelow(const std::string& folder)
{
    std::vector<std::string> paths;
    std::error_code absent;
    // The empty last part adds a slash: for "a/b" the prefix is 4 long, and "a/b/c/d" is listed as
    // "c/d".
    const std::size_t prefix = (fs::path{folder} / "").native().size();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{folder, absent})
        if (entry.is_regular_file())
            paths.push_back(entry.path().native().substr(prefix));
    std::ranges::sort(paths);
    return paths;
}

ScratchFolder::ScratchFolder() : folder(fs::temp_directory_path() / "zunto-content-XXXXXX")
{
    // `mkdtemp` overwrites the six X characters in `folder` itself, which then holds the real
    // path.
    if (!mkdtemp(folder.data()))
        throw ContentError{"cannot make the folder {}", folder};
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

} // namespace zunto::content
