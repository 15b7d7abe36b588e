#pragma once

#include "content/sound/sound.h"

namespace zunto::content {

struct ShippedSound {
    std::string path; ///< In the application folder: "CommonSounds/boing/Boing1.mp3".
    Sound sound;
};

/// The sounds that come with the application, for every game to use.
std::vector<ShippedSound> shippedSounds();

} // namespace zunto::content
