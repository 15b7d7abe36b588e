/*
 * Maps a URL to a file below one folder and hands the read, with the request's size limit, to the
 * file system. The test for a served address and the answer share one parser, so they agree on
 * which addresses belong here.
 */
#include "platform/io/local/bundled_server.h"

#include "runtime/base/url.h"
#include "runtime/files/files.h"
#include "runtime/ports/file_system.h"

#include <fmt/core.h>

namespace zunto {
namespace {

/// The path of an address on the reserved host, without its first "/" and still encoded.
std::optional<std::string_view> pathOf(std::string_view url)
{
    const auto skip = [&url](std::string_view prefix) {
        const bool found = url.starts_with(prefix);
        url.remove_prefix(found ? prefix.size() : 0);
        return found;
    };
    url = url.substr(0, url.find_first_of("?#"));
    // Each skip consumes what it matched, so the order matters. After the host only the end or a
    // "/" may follow, which refuses a longer host name or a port.
    if ((skip("https://") || skip("http://")) && skip(BundledServer::host) && (url.empty() || skip("/")))
        return url;
    return std::nullopt;
}

} // namespace

BundledServer::BundledServer(FileSystem& fileSystem, std::string folder)
    : fileSystem(fileSystem), folder(std::move(folder))
{
}

bool BundledServer::serves(std::string_view url)
{
    return pathOf(url).has_value();
}

Result<std::string> BundledServer::answer(const Request& request) const
{
    // Decoding comes before the confinement check, so that the check judges the same text that is
    // joined to the folder.
    auto path = pathOf(request.url).and_then(percentDecoded);
    if (path && (path->empty() || path->ends_with('/')))
        *path += "index.html";
    if (!path || !isConfinedPath(*path))
        return failure(fmt::format("{} names no bundled file", request.url));
    return fileSystem.read(folder + "/" + *path, request.maxBytes);
}

} // namespace zunto
