#pragma once

#include "content/base/disk.h"

#include <memory>

class QProcess;

namespace zunto {

/// A real nginx on loopback, with a self-signed certificate of its own, for as long as the object lives.
/// Files below "slow/" trickle out.
class WebServer {
public:
    /// `directives` go into its server block. Throws if it does not come up.
    explicit WebServer(const std::string& directives = "");
    ~WebServer();

    void put(std::string_view path, std::string_view bytes) const;
    /// Ends it at once, cutting its connections.
    void kill();

    std::string url(std::string_view path = "") const;
    std::string plainUrl(std::string_view path = "") const;
    std::string certificate() const { return folder / "certificate.pem"; }
    /// The paths that it has answered, decoded and without their first "/".
    std::vector<std::string> answered() const;

private:
    bool start(const std::string& directives);

    content::ScratchFolder folder;
    int tlsPort = 0;
    int plainPort = 0;
    std::unique_ptr<QProcess> process;
};

} // namespace zunto
