#pragma once

#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// The logo animation, during which the language file and the fonts arrive.
class Splash {
public:
    explicit Splash(stories_MainDoc& host);

    void show();
    /// Ends the splash and goes on to the home screen.
    void loadSWF();
    void close() { scope.clear(); }

private:
    stories_MainDoc& host;
    Scope scope;
};

} // namespace zunto
