#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zunto {

/// What "filemanager.xml" says about one archive.
struct PackInfo {
    std::string fileName; ///< The archive's name.
    std::string downloadName;
    std::uint64_t size = 0;

    /// In whole megabytes, rounded down.
    std::string sizeText() const;
};

/// In file order; empty if the text is not XML.
std::vector<PackInfo> parsePackList(std::string_view xml);

} // namespace zunto
