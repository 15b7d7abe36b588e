#pragma once

#include "app/settings.h"

namespace zunto {

struct Options;
class FileSystem;

/// What the program runs on: its folders and its settings.
struct Installation {
    std::string applicationFolder;
    std::string serverFolder;
    std::string storageFolder;
    Settings settings;
};

/// Finds the content from the place of the program, in an installed tree or in the build's, reads the settings and
/// makes the storage folder.
Result<Installation> findInstallation(const std::string& program, const Options& options, FileSystem& disk);

} // namespace zunto
