#pragma once

#include "player/scenes/tap_engine.h"
#include "runtime/driver.h"

namespace zunto {

/// What songs and stories share. Each frame of their movie's root is a scene, whose children are layers: flags in a
/// layer's name fit it to the screen, and the named clips inside it go to the tap engine.
class SceneDriver : public Driver {
public:
    ~SceneDriver() override { removeAllStuff(); } // While the tap engine is still there.

    /// Forgets the scene before, and silences its tap sounds.
    void checkScene();
    /// Lays out the scene that the movie shows, and arms its clips.
    void manageScene();

    Clip _mClip; ///< The movie's root.

protected:
    explicit SceneDriver(Stage& stage);

    /// Runs for each layer, from the bottom up, once it has been fitted.
    virtual void layerLaidOut(const Clip&) {}

    TAPDocClass _tapClass;
    std::vector<Clip> lyricsClipArr; ///< The scene's clips that a song starts at moments of its music.

private:
    void manageScale(const Clip& layer) const;
    void categoriesAllClip();

    std::vector<Clip> childClipArr;
};

} // namespace zunto
