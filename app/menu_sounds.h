#pragma once

#include "runtime/scope.h"

namespace zunto {

/// The menu music and the host's short sounds. They outlast the screen that starts them.
class MenuSounds {
public:
    explicit MenuSounds(Stage& stage) : scope(stage, "menu sounds") {}

    /// Starts the music from its beginning, unless it is playing. It loops until all sounds are stopped.
    void background_Music()
    {
        if (!music.playing())
            music = scope.play(inApp("Instrumental/instrumental.mp3"), {.loop = true});
    }

    void tap() { play("button2.mp3"); }
    void navigate() { play("CommonSounds/other sounds/BubblesBoiling3.mp3"); }
    /// A file of the application folder, on a new channel.
    Channel play(std::string_view file) { return scope.play(inApp(file)); }

private:
    Scope scope;
    Channel music;
};

} // namespace zunto
