#pragma once

#include "player/scenes/scene_driver.h"

namespace zunto {

/// Lays out a story's pages and lets their things answer taps. It turns no page itself: the reader does.
class StoriesDocClass final : public SceneDriver {
public:
    explicit StoriesDocClass(Stage& stage) : SceneDriver(stage) {}

    /// Shows the first page, and looks after it until the tear-down.
    void loadRhyme(const Clip& clip)
    {
        _mClip = clip.gotoAndStop(1);
        checkScene();
        manageScene();
        scope.eachFrame([this] { manageEnterFrame(); });
    }

    void manageEnterFrame() { _tapClass.manageAndStop(); }
};

} // namespace zunto
