#pragma once

#include "runtime/base/geometry.h"

#include <string>
#include <vector>

namespace zunto {

struct DeviceInfo {
    enum class Platform { Desktop, Ios, Android };

    Platform platform = Platform::Desktop;
    bool armProcessor = false;
    std::string manufacturer;
    std::string operatingSystem;
    Size screenResolution; ///< As the system reports it: upright on iOS.
    std::optional<Size> immersiveSize; ///< The screen without its system bars, where Android offers that.
    std::vector<std::string> languages; ///< The user's preferred ones, best first, as in "ko-KR".
};

/// The operating system around the application.
class System {
public:
    virtual ~System() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual void keepAwake(bool awake) = 0;
    /// Hands an address to the browser, the store or the mail client. False if it was refused.
    virtual bool openLink(const std::string& address) = 0;
    virtual void quit() = 0;
};

} // namespace zunto
