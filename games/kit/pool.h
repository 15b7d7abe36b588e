#pragma once

#include "games/kit/draws.h"
#include "runtime/clip.h"

#include <functional>

namespace zunto {

/// Clips of the movie that are used over and over. Each is either hidden and waiting, or in play.
class Pool {
public:
    void add(const Clip& clip) { freePool.push_back(clip.hide()); }

    /// Shows one of those that wait, and gives it. Tests false if all are in play.
    Clip sendAny(Random& random)
    {
        return freePool.empty() ? Clip{} : usedPool.emplace_back(takeAny(random, freePool)).show();
    }

    /// Shows one of those that wait and that `which` accepts, and gives it. Tests false if none does.
    Clip sendAny(Random& random, const std::function<bool(const Clip&)>& which)
    {
        const auto found = drawWhere(random, freePool, which);
        return found ? send(*found) : Clip{};
    }

    /// Shows that one, if it waits, and gives it; tests false if it is in play.
    Clip send(const Clip& clip) { return std::erase(freePool, clip) > 0 ? usedPool.emplace_back(clip).show() : Clip{}; }

    /// Shows that one and gives it, whether it waits or is in play already; it is never listed twice.
    Clip take(const Clip& clip)
    {
        if (std::erase(freePool, clip) > 0)
            usedPool.push_back(clip);
        else if (std::ranges::find(usedPool, clip) == usedPool.end())
            return {};
        return clip.show();
    }
    bool anyWaiting() const { return !freePool.empty(); }

    /// Out of play, but not waiting either, until it is added again.
    void withdraw(const Clip& clip) { std::erase(usedPool, clip); }

    /// Has it wait again, unless it does already.
    void recall(const Clip& clip)
    {
        if (std::erase(usedPool, clip) > 0)
            add(clip);
    }

    /// Oldest first. It is a copy, so a walk over it may recall.
    std::vector<Clip> inPlay() const { return usedPool; }
    bool waiting(const Clip& clip) const { return std::ranges::find(freePool, clip) != freePool.end(); }

private:
    std::vector<Clip> freePool;
    std::vector<Clip> usedPool;
};

} // namespace zunto
