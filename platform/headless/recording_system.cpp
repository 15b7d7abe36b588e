/*
 * Builds the device descriptions and records the link requests of a system that touches no real
 * machine, so each address is stored and the answer comes from a flag.
 */
#include "platform/headless/recording_system.h"

namespace zunto {

DeviceInfo typicalDevice(DeviceInfo::Platform platform, Size screen)
{
    DeviceInfo info{.platform = platform,
                    .armProcessor = platform != DeviceInfo::Platform::Desktop,
                    .manufacturer = "Linux",
                    .operatingSystem = "Linux",
                    .screenResolution = screen,
                    .languages = {"en-US"}};
    if (platform == DeviceInfo::Platform::Ios) {
        info.manufacturer = "iOS";
        info.operatingSystem = "iPhone OS 17.0";
        // This kind reports its screen upright, so the sides change places: 1334 by 750 is
        // reported as 750 by 1334.
        info.screenResolution = {screen.height, screen.width};
    } else if (platform == DeviceInfo::Platform::Android) {
        info.manufacturer = "Android Linux";
        info.immersiveSize = screen;
    }
    return info;
}

bool RecordingSystem::openLink(const std::string& address)
{
    links.push_back(address);
    return !refusesLinks;
}

} // namespace zunto
