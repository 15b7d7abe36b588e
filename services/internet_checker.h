#pragma once

#include "runtime/scope.h"

namespace zunto {

/// Finds out whether the device is online by asking some sites in turn. Each probe starts at the site where the one
/// before it stopped, and replaces one that is still waiting. When no site answers, the probe ends in silence.
class internetChecker {
public:
    internetChecker(Stage& stage, std::vector<std::string> sites);

    /// Raises the event on the display root when a site answers.
    void doCheck(std::string eventName);
    /// A report that arrives while `wanted` gives false is ignored entirely.
    void doCheck(Action online, std::function<bool()> wanted);

private:
    void startCheck();
    void announceStatus(bool available);

    std::vector<std::string> sites;
    std::size_t serverfornetcheck = 0;
    Action online;
    std::function<bool()> wanted;
    Scope scope;
};

} // namespace zunto
