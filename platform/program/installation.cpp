/*
 * Works out the folders and settings for one run from the program's path, the options and the
 * environment. The steps go from content to settings to storage, and the first failure ends the
 * search with its reason. Creating the storage folder is the one change made to the disk, and it
 * comes last, so an earlier failure leaves nothing behind.
 */
#include "platform/program/installation.h"

#include "platform/program/options.h"
#include "runtime/ports/file_system.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

namespace zunto {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t maxSettingsBytes = 1 << 20;

fs::path contentFolder(const fs::path& program, FileSystem& disk)
{
    // For /usr/bin/zunto the prefix is /usr and the content /usr/share/zunto. If that does not
    // exist, as for /src/build/bin/zunto, the content is looked for one level above the prefix, in
    // /src/content.
    const fs::path prefix = program.parent_path().parent_path();
    const fs::path installed = prefix / "share/zunto";
    return disk.exists(installed) ? installed : prefix.parent_path() / "content";
}

Result<std::string> storageFolder(const Options& options)
{
    if (!options.storageFolder.empty())
        return options.storageFolder;
    // An unset, empty or relative value is passed over and the next place is tried. A folder named
    // by option is taken as it is, relative or not.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fs::path{data} / "zunto-english";
    if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        return fs::path{home} / ".local/share/zunto-english";
    return failure("there is no home folder; name a folder with --storage");
}

Result<Settings> settingsIn(const std::string& file, FileSystem& disk)
{
    const auto text = disk.read(file, maxSettingsBytes);
    if (!text)
        return failure("cannot read the settings: " + text.error());
    auto settings = parseSettings(*text);
    if (!settings)
        return failure(fmt::format("bad settings in {}: {}", file, settings.error()));
    return settings;
}

} // namespace

Result<Installation> findInstallation(const std::string& program, const Options& options, FileSystem& disk)
{
    const fs::path content = contentFolder(program, disk);
    const fs::path application = content / "app";
    // Tested before the settings are read, since the usual settings file lies in this folder and
    // its absence would hide the real reason.
    if (!disk.exists(application))
        return failure(fmt::format("the application folder {} is missing; ./run.sh builds it", application.string()));
    // A settings file named by option replaces the application's own; the two are not merged.
    auto settings = settingsIn(
        options.settingsFile.empty() ? (application / settingsFileName).string() : options.settingsFile, disk);
    if (!settings)
        return failure(settings.error());
    const auto storage = storageFolder(options);
    if (!storage)
        return failure(storage.error());
    if (const auto made = disk.makeFolders(*storage); !made)
        return failure("cannot make the storage folder: " + made.error());
    return Installation{application, content / "server", *storage, std::move(*settings)};
}

} // namespace zunto
