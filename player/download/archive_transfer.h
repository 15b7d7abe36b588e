#pragma once

#include "player/download/content_addresses.h"
#include "runtime/scope.h"

namespace zunto {

/// Fetches one archive at a time: waits to hear that the device is online, asks the script for the base address, and
/// falls back from base to base.
class ArchiveTransfer {
public:
    static constexpr int maxAttempts = 6;
    static constexpr Duration pauseBetweenAttempts = 1s;
    static constexpr std::size_t maxArchiveBytes = 64 << 20;

    struct Listener {
        std::function<void(int percentage)> progress; ///< Back to 0 when an attempt has failed.
        std::function<void(Result<std::string> archive)> done;
    };

    ArchiveTransfer(Stage& stage, ContentAddresses addresses, Listener listener);

    void start(std::string archiveName);
    /// Ends it without a word to the listener.
    void stop() { scope.clear(); }

private:
    void askScript();
    void attempt(const std::string& base);
    void attemptFailed(const std::string& base, const std::string& reason);
    void finish(Result<std::string> archive);

    ContentAddresses addresses;
    Listener listener;
    std::string archiveName;
    int attempts = 0;
    Scope scope;
};

} // namespace zunto
