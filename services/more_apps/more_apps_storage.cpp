#include "services/more_apps/more_apps_storage.h"

#include "runtime/files/files.h"

namespace zunto::more_apps {

std::string_view fileNameOf(std::string_view address)
{
    return address.substr(address.rfind('/') + 1);
}

Location copyOf(std::string_view path)
{
    return inStorage("downloads") / fileNameOf(path);
}

std::optional<Location> feedFile(std::string_view name)
{
    // By their starts, to take in the temporary names under which they are written.
    const bool taken = name.starts_with(fileNameOf(feedPath)) || name.starts_with(fileNameOf(iconRecordPath));
    if (taken || !isConfinedPath(name) || name.contains('/') || name == ".")
        return std::nullopt;
    return copyOf(name);
}

} // namespace zunto::more_apps
