/*
 * Plays the logo movie with its music at 60 frames a second and, at its last frame, sets the stage
 * to 24 and moves to the home screen.
 */
#include "app/screens/splash.h"

#include "app/host.h"

namespace zunto {

Splash::Splash(stories_MainDoc& host) : host(host), scope(host.stage, "splash") {}

void Splash::show()
{
    scope.play(inApp("quillaby_logo.mp3"));
    const Clip logo = host.fitCentred(host.movie["wob_main"], 1);
    scope.atFrame(logo, logo.frameCount(), [this] { loadSWF(); });
    host.stage.setFrameRate(60);
}

void Splash::loadSWF()
{
    host.stage.setFrameRate(24);
    host.gotoScene(Scene::HomeScreen);
}

} // namespace zunto
