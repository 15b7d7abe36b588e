/*
 * Reads zip files through libzip, with the entry names read a second time straight from the file.
 * Opening pairs the library's handle with those names, and both are then addressed by the same
 * index. Reading an entry first looks up its declared size and holds the unpacked data to it, so
 * the result has exactly that size or is a failure.
 */
#include "platform/io/local/zip_archives.h"

#include "platform/io/local/zip_names.h"

#include <fmt/core.h>
#include <zip.h>

#include <array>
#include <sys/stat.h>

namespace zunto {
namespace {

class ZipArchive : public Archive {
public:
    // The handle is let go with zip_discard, which closes the archive without writing anything
    // back.
    ZipArchive(zip_t* opened, std::vector<std::string> names) : zip(opened, zip_discard), names(std::move(names)) {}

    std::size_t count() const override { return static_cast<std::size_t>(zip_get_num_entries(zip.get(), 0)); }

    Result<Entry> entry(std::size_t index) override
    {
        zip_stat_t status;
        if (zip_stat_index(zip.get(), index, ZIP_FL_ENC_RAW, &status) != 0)
            return failure(zip_strerror(zip.get()));
        // The library gives a NUL as a blank, which would make a bad name look good.
        const std::string name = index < names.size() && names[index].contains('\0') ? names[index] : status.name;
        // A folder's name ends in "/" by the format's convention, so the stored mode is looked up
        // only for other names.
        return Entry{.name = name, .size = status.size, .regularFile = !name.ends_with('/') && hasPlainMode(index)};
    }

    Result<std::string> read(std::size_t index) override
    {
        const auto declared = entry(index);
        if (!declared)
            return failure(declared.error());
        const auto broken = [&](std::string_view why) { return failure(fmt::format("{}: {}", declared->name, why)); };

        const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file{zip_fopen_index(zip.get(), index, 0), zip_fclose};
        if (!file)
            return broken(zip_strerror(zip.get()));

        // The declared size may be a lie either way, so memory grows only with what really comes out. The CRC is
        // checked by the read that meets the end.
        std::string bytes;
        std::array<char, 1 << 16> block;
        while (true) {
            const auto room = declared->size - bytes.size();
            // One byte more than the remaining room is asked for, so that surplus data shows. With
            // 10 bytes declared and 10 read, the room is 0 and one byte is requested: getting none
            // is the proper end, getting one means the entry is too long. The room cannot wrap
            // below zero, because a larger read returns before it is appended.
            const auto got = zip_fread(file.get(), block.data(), room < block.size() ? room + 1 : block.size());
            if (got < 0)
                return broken(zip_file_strerror(file.get()));
            if (got == 0)
                break;
            if (static_cast<std::uint64_t>(got) > room)
                return broken("longer than declared");
            bytes.append(block.data(), static_cast<std::size_t>(got));
        }
        if (bytes.size() != declared->size)
            return broken("shorter than declared");
        return bytes;
    }

private:
    bool hasPlainMode(std::size_t index) const
    {
        constexpr zip_uint32_t dosFolder = 0x10;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(zip.get(), index, 0, &system, &attributes) != 0)
            return false;
        // The upper 16 bits hold the Unix mode. A mode of 0100644 has the regular type and passes,
        // while a symbolic link, 0120777, does not. Type 0 passes too, for archives that record no
        // mode.
        const auto type = (attributes >> 16) & S_IFMT;
        return (type == 0 || type == S_IFREG) && (attributes & dosFolder) == 0;
    }

    std::unique_ptr<zip_t, void (*)(zip_t*)> zip;
    // Can be shorter than the archive's entry count, since it comes from a separate pass over the
    // file. An index beyond it falls back on the library's name.
    std::vector<std::string> names;
};

} // namespace

Result<std::unique_ptr<Archive>> ZipArchives::open(const std::string& file)
{
    int code = 0;
    if (auto* zip = zip_open(file.c_str(), ZIP_RDONLY, &code))
        return std::make_unique<ZipArchive>(zip, storedZipNames(file));

    // zip_open leaves only a code, and the text needs an error object. That text belongs to the
    // object, so it is formatted into a string before the object is finished.
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    auto reason = fmt::format("cannot open {}: {}", file, zip_error_strerror(&error));
    zip_error_fini(&error);
    return failure(std::move(reason));
}

} // namespace zunto
