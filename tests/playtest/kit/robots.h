#pragma once

#include "games/kit/driver_table.h"
#include "tests/playtest/kit/child.h"

#include <map>
#include <stdexcept>

namespace zunto {

/// Plays an item from whatever state it is in: it looks, then acts, and follows no script. It is interrupted the
/// moment that the item ends, so it need not look for that between its acts.
struct Robot {
    std::function<void(Child&)> play;
    bool endless = false; ///< The item never ends by itself: `play` returns when it has seen all, and the child leaves.
};

/// The robots by their drivers' qualified names, which come from the keys as the host's do. A name that is taken
/// throws `std::logic_error`.
class Robots {
public:
    void add(DriverKind kind, std::string_view key, std::function<void(Child&)> play)
    {
        adopt(qualifiedDriverName(kind, key), {std::move(play)});
    }
    void add(std::string_view key, std::function<void(Child&)> play) { add(DriverKind::Game, key, std::move(play)); }
    void addEndless(std::string_view key, std::function<void(Child&)> play)
    {
        adopt(qualifiedDriverName(DriverKind::Game, key), {std::move(play), true});
    }

    const Robot* find(const std::string& driver) const
    {
        const auto found = robots.find(driver);
        return found == robots.end() ? nullptr : &found->second;
    }

    /// Sorted.
    std::vector<std::string> names() const
    {
        std::vector<std::string> all;
        for (const auto& [name, robot] : robots)
            all.push_back(name);
        return all;
    }

private:
    void adopt(std::string name, Robot robot)
    {
        if (!robots.emplace(name, std::move(robot)).second)
            throw std::logic_error{"two robots are registered for " + name};
    }

    std::map<std::string, Robot> robots;
};

} // namespace zunto
