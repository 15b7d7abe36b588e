#pragma once

#include "runtime/base/duration.h"
#include "runtime/engine/effect.h"
#include "runtime/stage.h"

#include <map>

namespace zunto {

class Clock;

/// An effect that the clock wakes.
class Timed : public Effect {
public:
    using Effect::Effect;
    virtual void due() = 0;

private:
    friend class Loop;
    std::uint64_t serial = 0; ///< Of effects due together, the older runs first.
};

/// The one thread's order of business: turns, named events and appointments with the clock.
class Loop {
public:
    explicit Loop(Clock& clock) : clock(clock) {}

    Graveyard graveyard;

    Duration now() const;
    /// See Stage::turn.
    void turn(const std::function<void()>& action);

    EffectList<Hook>& listenersOf(std::string_view event);
    /// False if nothing listens.
    bool raise(std::string_view event);

    /// The effect is woken at that moment, if it is still active then.
    void schedule(const std::shared_ptr<Timed>& effect, Duration moment);
    /// Wakes what is due, each in a turn of its own.
    void runDue();
    Duration nextDue();

    void report(Problem problem);
    std::vector<Problem> takeProblems() { return std::exchange(problems, {}); }

private:
    void guarded(const std::function<void()>& action);

    Clock& clock;
    int depth = 0;
    bool broken = false; ///< A MovieError has been caught, and `movieBroken` is yet to be raised.
    std::uint64_t serials = 0;
    std::multimap<std::pair<Duration, std::uint64_t>, std::weak_ptr<Timed>> agenda;
    std::map<std::string, EffectList<Hook>, std::less<>> events;
    std::vector<Problem> problems;
};

/// Runs an action once after a delay, or again and again.
class Timer : public Timed {
public:
    Timer(const char* kind, Loop& loop, std::function<void()> action);

    void start(Duration delay, bool repeating);

private:
    void due() override;

    Loop& loop;
    std::function<void()> action;
    Duration next{};
    Duration period{}; ///< 0 for a one-shot timer.
};

} // namespace zunto
