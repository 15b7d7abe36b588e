#pragma once

#include "platform/io/local/bundled_server.h"

#include <optional>
#include <vector>

namespace zunto {

class Clock;

/// A network on the virtual clock. Unless it is told otherwise, it answers the reserved host from the bundled server,
/// as the real one does, and knows no other host.
class ScriptedNetwork final : public Network {
public:
    struct Reply {
        Result<std::string> body;
        Duration takes = 40ms; ///< Progress is reported a few times on the way.
        /// It falls silent once this fraction has arrived, until the request times out.
        std::optional<double> stallsAt;
    };

    ScriptedNetwork(const Clock& clock, BundledServer bundled);

    std::unique_ptr<Job> get(const Request& request, Progress progress, Completion completion) override;
    std::unique_ptr<Job> monitor(const std::string& url, std::function<void(bool reachable)> report) override;

    /// These script the addresses that contain `part`. The latest script that fits an address holds.
    void reply(std::string part, Reply reply);
    void answer(std::string part, std::string body) { reply(std::move(part), {std::move(body)}); }
    void fail(std::string part) { reply(std::move(part), {failure("the server answered 500")}); }
    void stall(std::string part, double at = 0) { reply(std::move(part), {std::string(1000, ' '), 40ms, at}); }
    void forgetScripts() { scripts.clear(); }
    /// Off the line nothing is reachable, the reserved host included, and transfers under way fail.
    void setOnline(bool connected) { online = connected; }
    /// What monitors say of the addresses that contain `part`. By default one is reachable if it is on the reserved
    /// host or scripted to answer.
    void setReachable(std::string part, bool reachable) { reachability.emplace_back(std::move(part), reachable); }

    /// The addresses that were fetched and those that were monitored, in order.
    std::vector<std::string> requests;
    std::vector<std::string> monitored;
    /// The transfers that are neither over nor abandoned.
    std::size_t transfersUnderWay() const;

    /// When `deliver` next has something to do.
    Duration nextWake() const;
    /// Runs the callbacks that are due.
    void deliver();

private:
    struct Transfer;
    struct Monitor;

    bool reachable(const std::string& url) const;
    Duration dueTime(const Transfer& transfer) const;
    void proceed(Transfer& transfer) const;

    const Clock& clock;
    BundledServer bundled;
    bool online = true;
    std::vector<std::pair<std::string, Reply>> scripts;
    std::vector<std::pair<std::string, bool>> reachability;
    std::vector<std::weak_ptr<Transfer>> transfers;
    std::vector<std::weak_ptr<Monitor>> monitors;
};

} // namespace zunto
