#pragma once

#include "content/sound/sound.h"

#include <span>

namespace zunto::content {

class Cache;

/// Has a speech recogniser pick each spoken word or name out of all of them, and reports the misses with their phones
/// and the score, and any spoken or sung word on whose phones its dictionary differs.
/// It finds swapped and garbled words; it does not judge beauty, and it misses some human speech too.
std::string auditWords(std::span<const Sound> sounds, const Cache& cache);

} // namespace zunto::content
