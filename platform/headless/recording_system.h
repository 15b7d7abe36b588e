#pragma once

#include "runtime/ports/system.h"

namespace zunto {

/// What a typical device of the kind reports, when its screen lies on its side at that size.
DeviceInfo typicalDevice(DeviceInfo::Platform platform, Size screen);

/// Notes what the application asks of the operating system.
class RecordingSystem final : public System {
public:
    explicit RecordingSystem(DeviceInfo info) : deviceInfo(std::move(info)) {}

    const DeviceInfo& info() const override { return deviceInfo; }
    void keepAwake(bool awake) override { keptAwake = awake; }
    bool openLink(const std::string& address) override;
    void quit() override { hasQuit = true; }

    DeviceInfo deviceInfo;
    bool refusesLinks = false;

    std::vector<std::string> links; ///< Refused ones too.
    bool keptAwake = false;
    bool hasQuit = false;
};

} // namespace zunto
