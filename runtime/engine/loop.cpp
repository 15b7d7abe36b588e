/*
 * Runs actions as turns, raises named events and wakes effects by the clock. The outermost turn
 * cleans up: it raises movieBroken for a caught MovieError and then empties the graveyard, which
 * nested turns leave to it. Appointments wait in an agenda sorted by moment and serial, from which
 * runDue wakes effects and to which a repeating Timer adds its next beat.
 */
#include "runtime/engine/loop.h"

#include "runtime/base/log.h"
#include "runtime/movie_error.h"
#include "runtime/ports/clock.h"

namespace zunto {
namespace {

/// How long a chain of things that fall due at once may grow before input and drawing get their turn.
constexpr int maxChain = 16;
constexpr std::size_t maxProblems = 100;

} // namespace

Duration Loop::now() const
{
    return clock.now();
}

void Loop::guarded(const std::function<void()>& action)
{
    // The destructor restores the depth even when an exception other than MovieError passes
    // through.
    struct Depth {
        int& value;
        ~Depth() { --value; }
    } const inside{++depth};
    try {
        action();
    } catch (const MovieError& error) {
        report({Problem::Kind::BrokenMovie, error.what()});
        broken = true;
    }
}

void Loop::turn(const std::function<void()>& action)
{
    guarded(action);
    if (depth > 0)
        return;
    // A handler of movieBroken may break too, hence the loop. A flag still set after maxChain
    // rounds waits for the end of a later outermost turn.
    for (int link = 0; link < maxChain && std::exchange(broken, false); ++link)
        guarded([this] { raise(events::movieBroken); });
    guarded([this] { graveyard.empty(); });
}

EffectList<Hook>& Loop::listenersOf(std::string_view event)
{
    return events.try_emplace(std::string{event}).first->second;
}

bool Loop::raise(std::string_view event)
{
    const auto found = events.find(event);
    if (found == events.end())
        return false;
    const auto listeners = found->second.snapshot();
    for (const auto& listener : listeners)
        listener->run();
    return !listeners.empty();
}

void Loop::schedule(const std::shared_ptr<Timed>& effect, Duration moment)
{
    if (effect->serial == 0)
        effect->serial = ++serials;
    agenda.emplace(std::pair{moment, effect->serial}, effect);
}

void Loop::runDue()
{
    const Duration moment = now();
    for (int link = 0; link < maxChain && nextDue() <= moment; ++link) {
        // The batch leaves the agenda before anything runs, so an effect that books itself again
        // for a moment already past waits for the next link.
        std::vector<std::weak_ptr<Timed>> batch;
        for (; !agenda.empty() && agenda.begin()->first.first <= moment; agenda.erase(agenda.begin()))
            batch.push_back(agenda.begin()->second);
        for (const auto& entry : batch)
            turn([&] {
                if (const auto effect = entry.lock(); effect && effect->active())
                    effect->due();
            });
    }
}

Duration Loop::nextDue()
{
    for (; !agenda.empty(); agenda.erase(agenda.begin()))
        if (const auto effect = agenda.begin()->second.lock(); effect && effect->active())
            return agenda.begin()->first.first;
    return Duration::max();
}

void Loop::report(Problem problem)
{
    log::warn("{}", problem.detail);
    if (problems.size() < maxProblems)
        problems.push_back(std::move(problem));
}

Timer::Timer(const char* kind, Loop& loop, std::function<void()> action)
    : Timed(kind), loop(loop), action(std::move(action))
{
}

void Timer::start(Duration delay, bool repeating)
{
    period = repeating ? std::max<Duration>(delay, 1ms) : 0ms;
    next = loop.now() + std::max(delay, period);
    loop.schedule(sharedAs<Timer>(), next);
}

void Timer::due()
{
    if (period == 0ms) {
        end();
    } else {
        // A timer keeps its beat, but does not make up for beats that a stall has swallowed.
        next += period * (1 + (loop.now() - next) / period);
        // With a period of 40 ms, a beat due at 100 and the clock at 190, the next beat is at 220.
        // Booking comes before the action, so a MovieError there does not stop the beat.
        loop.schedule(sharedAs<Timer>(), next);
    }
    action();
}

} // namespace zunto
