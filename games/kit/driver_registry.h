#pragma once

#include "games/kit/driver_table.h"
#include "games/kit/game.h"

#include <map>

namespace zunto {

/// The drivers by qualified name: a category's namespace, a point and the class's name, or the class's name alone.
class DriverRegistry {
public:
    /// Registers a Game or a Tracing that is made as `D(stage, rules...)`, or an Activity that is made as
    /// `D(stage, word, rules...)`, under the name that the host asks for with this key (see `qualifiedDriverName`).
    /// The rules are copied, and live as long as the registry. A name that is taken throws `std::logic_error`.
    template <typename D, typename... Rules>
    void add(std::string_view key, Rules... rules)
    {
        constexpr DriverKind kind = std::derived_from<D, Activity>  ? DriverKind::Activity
                                    : std::derived_from<D, Tracing> ? DriverKind::Tracing
                                                                    : DriverKind::Game;
        adopt(qualifiedDriverName(kind, key),
              [rules...](Stage& stage, const std::string& word) -> std::unique_ptr<GameDriver> {
                  if constexpr (kind == DriverKind::Activity)
                      return std::make_unique<D>(stage, word, rules...);
                  else
                      return std::make_unique<D>(stage, rules...);
              });
    }

    /// These give nothing if no driver of that kind has the name.
    std::unique_ptr<Game> makeGame(std::string_view name, Stage& stage) const;
    std::unique_ptr<Activity> makeActivity(std::string_view name, Stage& stage, const std::string& word) const;
    std::unique_ptr<Tracing> makeTracing(std::string_view name, Stage& stage) const;

    /// Sorted.
    std::vector<std::string> names() const;

private:
    using Maker = std::function<std::unique_ptr<GameDriver>(Stage&, const std::string&)>;

    void adopt(std::string name, Maker maker);
    template <typename Kind>
    std::unique_ptr<Kind> make(std::string_view name, Stage& stage, const std::string& word) const;

    std::map<std::string, Maker, std::less<>> makers;
};

} // namespace zunto
