/*
 * Prints the 128-bit XXH3 hash, each half zero-padded to 16 digits, so `Cache` can count on 32.
 */
#include "content/base/digest.h"

#include <fmt/core.h>
#include <xxhash.h>

namespace zunto::content {

std::string digest(std::string_view bytes)
{
    const XXH128_hash_t hash = XXH3_128bits(bytes.data(), bytes.size());
    return fmt::format("{:016x}{:016x}", hash.high64, hash.low64);
}

} // namespace zunto::content
