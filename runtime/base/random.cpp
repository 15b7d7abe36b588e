#include "runtime/base/random.h"

namespace zunto {

double Random::uniform()
{
    // SplitMix64, which is well mixed even for neighbouring seeds.
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<double>((z ^ z >> 31) >> 11) * 0x1p-53;
}

} // namespace zunto
