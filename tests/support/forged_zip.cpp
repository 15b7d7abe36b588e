#include "tests/support/forged_zip.h"

namespace zunto {

std::string forged(std::string zip, std::string_view entry, ZipField field, std::uint32_t value)
{
    // The directory comes last, and each of its records ends in the entry's name.
    constexpr std::size_t nameOffset = 46;
    const auto start = zip.rfind(entry) - nameOffset + static_cast<std::size_t>(field);
    for (std::size_t byte = 0; byte < 4; ++byte)
        zip.at(start + byte) = static_cast<char>(value >> (8 * byte));
    return zip;
}

} // namespace zunto
