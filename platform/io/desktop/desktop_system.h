#pragma once

#include "runtime/ports/system.h"

#include <memory>

namespace zunto {

/// A desktop, as Qt sees it. The application object must exist first.
class DesktopSystem : public System {
public:
    DesktopSystem();
    ~DesktopSystem() override;

    const DeviceInfo& info() const override { return deviceInfo; }
    void keepAwake(bool awake) override;
    /// Opens web, mail and store addresses only: any other kind could name a program or a local file.
    bool openLink(const std::string& address) override;
    void quit() override;

private:
    class Inhibition;

    DeviceInfo deviceInfo;
    std::unique_ptr<Inhibition> inhibition;
};

} // namespace zunto
