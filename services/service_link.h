#pragma once

#include "runtime/scope.h"

namespace zunto {

/// Stands between a wrapper and an outside service: nothing that the service throws gets through, and nothing that
/// it reports arrives once the link has been cut or destroyed.
class ServiceLink {
public:
    explicit ServiceLink(Stage& stage) : stage(stage) {}

    /// False if the service has thrown.
    static bool call(const Action& intoService);

    /// A listener to hand to the service. It runs the handler as a turn of the stage's loop.
    template <typename Handler>
    auto listener(Handler handler) const
    {
        return [&stage = stage, watch = std::weak_ptr{life}, handler](const auto&... report) {
            if (!watch.expired())
                stage.turn([&] { Handler{handler}(report...); }); // A copy, as the handler may free this listener.
        };
    }

    /// Silences the listeners that have been made so far.
    void cut() { life = std::make_shared<bool>(); }

private:
    Stage& stage;
    std::shared_ptr<bool> life = std::make_shared<bool>();
};

} // namespace zunto
