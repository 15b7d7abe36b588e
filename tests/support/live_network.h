#pragma once

#include "platform/io/desktop/http_network.h"
#include "platform/io/local/disk_file_system.h"

class QCoreApplication;

namespace zunto {

class HeadlessDevice;

/// The event loop that the real network and a WebServer need. It is made before them.
class EventLoop {
public:
    EventLoop();
    ~EventLoop();

    /// Runs in real time. False if the limit passed first.
    bool runUntil(const std::function<bool()>& done, Duration limit = 60s) const;
    /// The same, with a frame of the device's own time for each round.
    bool runUntil(HeadlessDevice& device, const std::function<bool()>& done) const;

private:
    std::unique_ptr<QCoreApplication> application;
    int argumentCount = 0;
    char* arguments = nullptr;
};

/// The desktop's network, trusting one more certificate.
struct LiveNetwork : private DiskFileSystem, HttpNetwork {
    explicit LiveNetwork(std::string certificate, std::string bundledFolder = "")
        : HttpNetwork(
              {*this, std::move(bundledFolder)},
              {.trustedCertificate = std::move(certificate), .recheckReachable = 20ms, .recheckUnreachable = 20ms})
    {
    }
};

} // namespace zunto
