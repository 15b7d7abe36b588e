#pragma once

#include <string>
#include <string_view>

namespace zunto {

class Files;

/// What the feedback e-mail tells about the device.
struct DeviceDetails {
    std::string deviceType = "null";
    std::string osVersion = "null";
};

/// Reads a system text of iOS, as in "iPhone OS 8.1 iPad5,4". Any other leaves the details unset.
DeviceDetails detectDevice(std::string_view operatingSystem);
/// The model's name, or the identifier itself if it is not known.
std::string_view iOSDeviceName(std::string_view identifier);
/// The version number of the application's descriptor; empty if that cannot be read.
std::string getAppVersion(const Files& files);

/// The "mailto:" link, with its subject and body escaped.
std::string feedbackLink(std::string_view supportEmail, std::string_view appVersion, const DeviceDetails& device);

} // namespace zunto
