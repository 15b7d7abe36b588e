#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zunto {

/// What an archive's directory says of an entry, by its offset in the entry's record.
enum class ZipField { Crc = 16, Size = 24, Attributes = 38 };

/// The archive with a lie about one of its entries.
std::string forged(std::string zip, std::string_view entry, ZipField field, std::uint32_t value);

} // namespace zunto
