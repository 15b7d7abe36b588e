#pragma once

#include "tests/playtest/kit/child.h"

#include <map>

namespace zunto {

/// Plays an item from whatever state it is in: it looks, then acts, and follows no script. It is interrupted the
/// moment that the item ends, so it need not look for that between its acts.
struct Robot {
    std::function<void(Child&)> play;
    bool endless = false; ///< The item never ends by itself: `play` returns when it has seen all, and the child leaves.
};

/// The robots by their drivers' qualified names.
class Robots {
public:
    void add(std::string driver, std::function<void(Child&)> play) { robots[std::move(driver)] = {std::move(play)}; }
    void addEndless(std::string driver, std::function<void(Child&)> play)
    {
        robots[std::move(driver)] = {std::move(play), true};
    }

    const Robot* find(const std::string& driver) const
    {
        const auto found = robots.find(driver);
        return found == robots.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Robot> robots;
};

} // namespace zunto
