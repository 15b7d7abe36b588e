#pragma once

#include "runtime/scope.h"

namespace zunto {

/// What the services need of the host. It outlives them.
class ServiceHost {
public:
    ServiceHost(Stage& stage, Clip movie, Size screen) : stage(stage), movie(std::move(movie)), screen(screen) {}
    virtual ~ServiceHost() = default;

    /// The interface language's position, from 1 for English to 5.
    virtual int languagectr() const = 0;
    /// False only while the home screen shows its title overlay.
    virtual bool homeclickedBool() const = 0;
    virtual void gotoHomeScreen() = 0;
    virtual void gotoWebView() = 0;
    virtual void RemoveExitPopUp() = 0;

    Stage& stage;
    const Clip movie; ///< Exports the dialogs, the cover and the backdrop.
    const Size screen;
};

} // namespace zunto
