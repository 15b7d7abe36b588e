/*
 * Maps each qualified name to a function that builds its driver, and builds drivers on demand. The
 * public makers share `make`, which gives null both for an unknown name and for a driver of
 * another kind.
 */
#include "games/kit/driver_registry.h"

#include <stdexcept>

namespace zunto {

void DriverRegistry::adopt(std::string name, Maker maker)
{
    // The name is copied into the map, not moved, because the error message still needs it.
    if (!makers.emplace(name, std::move(maker)).second)
        throw std::logic_error{"two drivers are registered as " + name};
}

template <typename Kind>
std::unique_ptr<Kind> DriverRegistry::make(std::string_view name, Stage& stage, const std::string& word) const
{
    const auto maker = makers.find(name);
    if (maker == makers.end())
        return nullptr;
    auto driver = maker->second(stage, word);
    // The kind is tested on the finished driver, so one of the wrong kind is built and destroyed
    // again. `release` comes only after the test, so `driver` owns it until then.
    if (!dynamic_cast<Kind*>(driver.get()))
        return nullptr;
    return std::unique_ptr<Kind>{static_cast<Kind*>(driver.release())};
}

std::unique_ptr<Game> DriverRegistry::makeGame(std::string_view name, Stage& stage) const
{
    return make<Game>(name, stage, {});
}

std::unique_ptr<Activity> DriverRegistry::makeActivity(std::string_view name, Stage& stage,
                                                       const std::string& word) const
{
    return make<Activity>(name, stage, word);
}

std::unique_ptr<Tracing> DriverRegistry::makeTracing(std::string_view name, Stage& stage) const
{
    return make<Tracing>(name, stage, {});
}

std::vector<std::string> DriverRegistry::names() const
{
    std::vector<std::string> all;
    for (const auto& [name, maker] : makers)
        all.push_back(name);
    return all;
}

} // namespace zunto
