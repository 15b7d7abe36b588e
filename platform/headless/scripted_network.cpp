/*
 * Answers requests from scripts or the bundled server, in steps timed by a clock that is passed
 * in. A request only makes a job, and its callbacks run later, inside `deliver`. The job owns the
 * shared state while the network holds weak pointers to it, so destroying a job is enough to
 * cancel it. `nextWake` gives the time at which `deliver` has work again, and both judge that by
 * the same `dueTime` and `reachable`.
 */
#include "platform/headless/scripted_network.h"

#include "runtime/ports/clock.h"

#include <algorithm>
#include <utility>

namespace zunto {
namespace {

// A reply that takes 40 ms reports progress after 10, 20, 30 and 40 ms.
constexpr int stepsPerTransfer = 4;

/// The job owns its state, which lives on while one of its callbacks destroys the job.
template <typename State>
struct OwningJob final : Network::Job {
    explicit OwningJob(State initial) : state(std::make_shared<State>(std::move(initial))) {}

    std::shared_ptr<State> state;
};

// The search runs from the back, so a later script hides an earlier one. The pointer leads into
// the vector and holds only until that changes; it is null if no part fits.
template <typename Value>
const Value* latestFor(const std::vector<std::pair<std::string, Value>>& scripts, const std::string& url)
{
    const auto found = std::find_if(scripts.rbegin(), scripts.rend(), [&](auto& s) { return url.contains(s.first); });
    return found == scripts.rend() ? nullptr : &found->second;
}

} // namespace

struct ScriptedNetwork::Transfer {
    Reply reply;
    Duration timeout;
    Progress progress;
    Completion completion; ///< Empty once it has run.
    Duration lastHeard;
    int steps = 0;

    /// The last report of progress is followed at once by the end.
    Duration pause() const { return steps < stepsPerTransfer ? reply.takes / stepsPerTransfer : Duration{}; }
    bool timesOut() const
    {
        // With a stall at 0.5 the limit is 2 steps: two are reported, and then 2 + 1 > 2 brings
        // silence. At 0 not even the first arrives. A pause longer than the time-out counts as
        // silence too.
        return pause() > timeout || (reply.stallsAt && steps + 1 > *reply.stallsAt * stepsPerTransfer);
    }
};

struct ScriptedNetwork::Monitor {
    std::string url;
    std::function<void(bool)> report;
    // Empty until the first report, and so unequal to either answer: a new monitor is due at once.
    std::optional<bool> reported;
};

ScriptedNetwork::ScriptedNetwork(const Clock& clock, BundledServer bundled) : clock(clock), bundled(std::move(bundled))
{
}

std::unique_ptr<Network::Job> ScriptedNetwork::get(const Request& request, Progress progress, Completion completion)
{
    requests.push_back(request.url);
    Reply reply{failure("no such host")};
    if (const Reply* script = latestFor(scripts, request.url))
        reply = *script;
    else if (BundledServer::serves(request.url))
        reply.body = bundled.answer(request);
    // The whole size is known here, but the failure is still delivered only after the reply's
    // usual time, without progress.
    if (reply.body && reply.body->size() > request.maxBytes)
        reply.body = failure("the answer is too long");
    auto job = std::make_unique<OwningJob<Transfer>>(
        Transfer{std::move(reply), request.timeout, std::move(progress), std::move(completion), clock.now()});
    transfers.push_back(job->state);
    return job;
}

std::unique_ptr<Network::Job> ScriptedNetwork::monitor(const std::string& url, std::function<void(bool)> report)
{
    monitored.push_back(url);
    auto job = std::make_unique<OwningJob<Monitor>>(Monitor{url, std::move(report)});
    monitors.push_back(job->state);
    return job;
}

void ScriptedNetwork::reply(std::string part, Reply reply)
{
    scripts.emplace_back(std::move(part), std::move(reply));
}

std::size_t ScriptedNetwork::transfersUnderWay() const
{
    // `proceed` empties the completion before calling it, so a transfer no longer counts while its
    // own completion runs.
    return std::ranges::count_if(transfers,
                                 [](const auto& held) { return !held.expired() && held.lock()->completion; });
}

bool ScriptedNetwork::reachable(const std::string& url) const
{
    if (!online)
        return false;
    if (const bool* stated = latestFor(reachability, url))
        return *stated;
    const Reply* script = latestFor(scripts, url);
    return script ? script->body && !script->stallsAt : BundledServer::serves(url);
}

Duration ScriptedNetwork::dueTime(const Transfer& transfer) const
{
    if (!transfer.completion)
        return Duration::max();
    // Off the line each unfinished transfer is due now, so that the next `deliver` fails it.
    // Otherwise the wait counts from the last step: heard at 100 ms, a 40 ms reply is due at 110
    // ms.
    return online ? transfer.lastHeard + (transfer.timesOut() ? transfer.timeout : transfer.pause()) : clock.now();
}

Duration ScriptedNetwork::nextWake() const
{
    for (const auto& held : monitors)
        if (const auto monitor = held.lock(); monitor && monitor->reported != reachable(monitor->url))
            return clock.now();
    Duration wake = Duration::max();
    for (const auto& held : transfers)
        if (const auto transfer = held.lock())
            wake = std::min(wake, dueTime(*transfer));
    return wake;
}

void ScriptedNetwork::proceed(Transfer& transfer) const
{
    Result<std::string>& body = transfer.reply.body;
    // The exchange empties the member before the call, so that the completion cannot run twice,
    // even if it leads back into `deliver`.
    if (!online || transfer.timesOut())
        return std::exchange(transfer.completion, {})(failure(online ? "timed out" : "the network is down"));
    transfer.lastHeard = clock.now();
    // Steps 1 to 4 report progress, for 1000 bytes 250, 500, 750 and 1000, and the fifth hands
    // over the body.
    if (++transfer.steps > stepsPerTransfer)
        std::exchange(transfer.completion, {})(std::move(body));
    else if (body && transfer.progress)
        transfer.progress(body->size() * transfer.steps / stepsPerTransfer, body->size());
}

// Each transfer takes at most one step per call, so the end that follows the last progress needs
// another call at the same moment. Locking each entry only when its turn comes passes over jobs
// that an earlier callback destroyed, and keeps the state alive during its own callback.
void ScriptedNetwork::deliver()
{
    std::erase_if(transfers, [](const auto& held) { return held.expired(); });
    std::erase_if(monitors, [](const auto& held) { return held.expired(); });
    // Callbacks start and end jobs, so these walk copies.
    for (const auto& held : std::vector{monitors})
        if (const auto monitor = held.lock(); monitor && monitor->reported != reachable(monitor->url))
            monitor->report(monitor->reported.emplace(reachable(monitor->url)));
    for (const auto& held : std::vector{transfers})
        if (const auto transfer = held.lock(); transfer && dueTime(*transfer) <= clock.now())
            proceed(*transfer);
}

} // namespace zunto
