#pragma once

#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// Asks before the application closes.
class ExitPopUp {
public:
    explicit ExitPopUp(stories_MainDoc& host);

    /// Does nothing while it is shown.
    void AddExitPopUp();
    void RemoveExitPopUp();

private:
    stories_MainDoc& host;
    Scope scope;
    Clip popup;
};

} // namespace zunto
