#pragma once

#include "platform/io/local/bundled_server.h"

namespace zunto {

/// HTTP and HTTPS on Qt's event loop. Certificates are always verified, and a redirect never leads from HTTPS to
/// HTTP. The network stack, which is slow to load, is not touched until an address lies outside the bundled server.
class HttpNetwork : public Network {
public:
    struct Options {
        std::string trustedCertificate; ///< A PEM file that is trusted beside the system's authorities.
        Duration recheckReachable = 60s; ///< How long a monitor waits after an answer,
        Duration recheckUnreachable = 10s; ///< and how long after none.
    };

    HttpNetwork(BundledServer bundled, Options options);
    ~HttpNetwork() override;

    std::unique_ptr<Job> get(const Request& request, Progress progress, Completion completion) override;
    std::unique_ptr<Job> monitor(const std::string& url, std::function<void(bool reachable)> report) override;

private:
    struct Client;
    class Transfer;
    class Monitor;

    Client& client();

    BundledServer bundled;
    Options options;
    std::unique_ptr<Client> started;
};

} // namespace zunto
