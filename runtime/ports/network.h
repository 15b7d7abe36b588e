#pragma once

#include "runtime/base/duration.h"
#include "runtime/base/result.h"

#include <functional>
#include <memory>

namespace zunto {

struct Request {
    std::string url; ///< http or https; anything else fails.
    std::size_t maxBytes = 1 << 20; ///< A longer answer fails.
    Duration timeout = 15s; ///< The longest silence that is put up with.
};

/// HTTP and HTTPS. Callbacks come on the application's thread, and never before the call that asked has returned.
class Network {
public:
    /// Work under way. Destroying it, also from inside one of its callbacks, ends it without a further callback.
    class Job {
    public:
        virtual ~Job() = default;
    };

    /// `total` is 0 while it is unknown.
    using Progress = std::function<void(std::size_t loaded, std::size_t total)>;
    /// The body of an answer with a status of 2xx, or the reason why there is none.
    using Completion = std::function<void(Result<std::string> body)>;

    virtual ~Network() = default;

    virtual std::unique_ptr<Job> get(const Request& request, Progress progress, Completion completion) = 0;
    /// Reports whether the address answers: once at first, and again whenever that changes.
    virtual std::unique_ptr<Job> monitor(const std::string& url, std::function<void(bool reachable)> report) = 0;
};

} // namespace zunto
