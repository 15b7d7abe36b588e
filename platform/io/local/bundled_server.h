#pragma once

#include "runtime/ports/network.h"

#include <string_view>

namespace zunto {

class FileSystem;

/// Answers for the reserved host from a folder, as a static web server would, so that nothing leaves the device.
class BundledServer {
public:
    static constexpr std::string_view host = "content.zunto.invalid";

    BundledServer(FileSystem& fileSystem, std::string folder);

    /// Whether it is an http or https address on the reserved host.
    static bool serves(std::string_view url);
    /// The file that the address's path names below the folder. The query is ignored; a folder gives its "index.html".
    Result<std::string> answer(const Request& request) const;

private:
    FileSystem& fileSystem;
    std::string folder;
};

} // namespace zunto
