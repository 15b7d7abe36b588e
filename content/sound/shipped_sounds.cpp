#include "content/sound/shipped_sounds.h"

namespace zunto::content {

std::vector<ShippedSound> shippedSounds()
{
    return {{"CommonSounds/other sounds/BubblesBoiling3.mp3", Sound::effect("bubbles")},
            {"CommonSounds/Sfx/SfxBeep1.mp3", Sound::effect("boop")}};
}

} // namespace zunto::content
