#pragma once

#include <string>

namespace zunto {

/// Where the packs come from. All are HTTPS addresses; an empty one is unset.
struct ContentAddresses {
    std::string reachability; ///< Watched during a download. If it is unset, the device is taken to be online.
    std::string script; ///< Answers the base address of the archives.
    std::string bucket;
    std::string primaryMirror; ///< The base that the script is expected to answer.
    std::string alternativeMirror;
};

} // namespace zunto
