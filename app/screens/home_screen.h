#pragma once

#include "runtime/scope.h"

namespace zunto {

class stories_MainDoc;

/// The title overlay, and beneath it the layer with the three grade buttons.
class HomeScreen {
public:
    explicit HomeScreen(stories_MainDoc& host);

    /// Builds the screen with the title overlay up.
    void show();
    /// Dismisses the title overlay.
    void OnClickHomescreen();
    void close() { scope.clear(); }

    /// False while the title overlay is up; true on the grade layer and on every screen beyond it.
    bool homeclickedBool() const { return overlayDismissed; }

private:
    void placeGradeButtons();
    void placeBackground();
    void gotoLoadSWF(std::string_view grade);
    void backToHomeScreenNew();

    stories_MainDoc& host;
    Scope scope;
    bool overlayDismissed = false;
};

} // namespace zunto
