/*
 * Stores each entry as its bytes followed by their digest, in a file whose path comes from the
 * digest of the key. `obtain` tries `find` first, and on a miss it runs the maker and hands the
 * result to `keep`. No lock is held, so two callers that miss together both make the entry.
 */
#include "content/base/cache.h"

#include "content/base/digest.h"
#include "content/base/disk.h"

#include <cstdlib>

namespace zunto::content {
namespace {

/// An entry ends with the digest of what comes before.
constexpr std::size_t sealSize = 32;

} // namespace

std::string Cache::usualFolder()
{
    if (const char* caches = std::getenv("XDG_CACHE_HOME"); caches && *caches)
        return std::string{caches} + "/zunto-content";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string{home} + "/.cache/zunto-content";
    return sourcePath("build/content-cache");
}

std::string Cache::pathOf(std::string_view key) const
{
    // A digest that starts with "ab12" gives "ab/12..." below the folder, so there are at most 256
    // subfolders.
    return folder + '/' + digest(key).insert(2, "/");
}

std::optional<std::string> Cache::find(std::string_view key) const
{
    auto entry = readFileIfThere(pathOf(key));
    // An entry of exactly 32 bytes passes, as the seal of an empty value.
    if (!entry || entry->size() < sealSize)
        return std::nullopt;
    const std::string seal = entry->substr(entry->size() - sealSize);
    entry->resize(entry->size() - sealSize);
    if (digest(*entry) != seal)
        return std::nullopt;
    return entry;
}

void Cache::keep(std::string_view key, std::string_view bytes) const
{
    writeFile(pathOf(key), std::string{bytes} + digest(bytes));
}

std::string Cache::obtain(std::string_view key, const std::function<std::string()>& make) const
{
    if (auto found = find(key))
        return std::move(*found);
    std::string made = make();
    keep(key, made);
    return made;
}

} // namespace zunto::content
