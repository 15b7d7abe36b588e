#pragma once

#include "runtime/base/geometry.h"
#include "runtime/base/result.h"

#include <span>
#include <string_view>

namespace zunto {

/// The command line. A path that was not given is empty.
struct Options {
    std::optional<Size> size;
    bool fullscreen = false;
    std::string storageFolder;
    std::string settingsFile;
    bool verbose = false;
    bool help = false;
    bool version = false;
};

/// The arguments that follow the program's name. A value follows its option after a blank or an equals sign.
Result<Options> parseOptions(std::span<const std::string_view> arguments);

inline constexpr std::string_view usage = R"(Usage: zunto [options]
Zunto English: songs, stories and games that teach English to young children.

  --size WxH       the size of the picture, wider than high (default: 1280x720, or
                   the screen's size with --fullscreen)
  --fullscreen     fill the screen
  --storage DIR    where downloads and choices are kept (default: zunto-english in
                   $XDG_DATA_HOME or ~/.local/share)
  --settings FILE  read this file in place of the application's settings.json
  --verbose        log what the application does, on standard error
  --help           show this text
  --version        show the version

Touch or click to play. Escape goes back.
)";

} // namespace zunto
