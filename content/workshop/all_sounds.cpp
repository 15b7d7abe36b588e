/*
 * Gathers the shipped sounds and those of the packs into one list, dropping repeats by their key;
 * the shipped ones come first, then the packs in order.
 */
#include "content/workshop/all_sounds.h"

#include "content/sound/shipped_sounds.h"

#include <set>

namespace zunto::content {

std::vector<Sound> allSoundsOf(const std::vector<MadePack>& packs)
{
    std::vector<Sound> sounds;
    std::set<std::string> keys;
    const auto add = [&](const auto& files) {
        for (const auto& file : files) {
            // insert says false for a key already met, so a sound keeps its first place.
            if (keys.insert(file.sound.key()).second)
                sounds.push_back(file.sound);
        }
    };
    add(shippedSounds());
    for (const MadePack& made : packs) {
        add(made.pack.sounds);
        add(made.pack.commonSounds);
    }
    return sounds;
}

} // namespace zunto::content
