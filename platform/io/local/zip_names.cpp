#include "platform/io/local/zip_names.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace zunto {
namespace {

/// Fewer than asked for where the file ends.
std::string readBytes(std::istream& file, std::size_t count)
{
    std::string bytes(count, '\0');
    bytes.resize(static_cast<std::size_t>(file.read(bytes.data(), std::ssize(bytes)).gcount()));
    return bytes;
}

/// Little-endian. Bytes beyond the record's end count as 0.
std::uint64_t field(std::string_view record, std::size_t offset, std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < size && offset + byte < record.size(); ++byte)
        value |= std::uint64_t{static_cast<unsigned char>(record[offset + byte])} << (8 * byte);
    return value;
}

/// The end records say where the directory starts. Only a comment of at most 64 KiB follows them.
void seekDirectory(std::istream& file)
{
    constexpr std::streamoff longestEnd = 0xFFFF + 128;
    const std::streamoff size = file.seekg(0, std::ios::end).tellg();
    const std::streamoff length = std::clamp<std::streamoff>(size, 0, longestEnd);
    const std::string tail = readBytes(file.seekg(-length, std::ios::end), static_cast<std::size_t>(length));
    const auto last = [&](std::string_view signature) {
        return std::string_view{tail}.substr(std::min(tail.rfind(signature), tail.size()));
    };
    const std::uint64_t start = field(last("PK\5\6"), 16, 4);
    constexpr std::uint64_t seeZip64 = 0xFFFF'FFFF;
    file.seekg(static_cast<std::streamoff>(start == seeZip64 ? field(last("PK\6\6"), 48, 8) : start));
}

} // namespace

std::vector<std::string> storedZipNames(const std::string& file)
{
    constexpr std::size_t recordSize = 46;
    std::ifstream zip{file, std::ios::binary};
    seekDirectory(zip);
    std::vector<std::string> names;
    for (std::string record; (record = readBytes(zip, recordSize)).starts_with("PK\1\2");) {
        names.push_back(readBytes(zip, field(record, 28, 2)));
        zip.ignore(static_cast<std::streamsize>(field(record, 30, 2) + field(record, 32, 2))); // Extras and comment.
    }
    return names;
}

} // namespace zunto
