/*
 * Builds the jelly game's pack: wobbling jellies in eight colours, with a voice and an icon for
 * each. splatTheJelly() places the scene from back to front, with the splashes behind the jellies
 * and the wipe button and confetti before them. The colour table and the game's list of tints are
 * read with the same index, so they must keep the same order.
 */
#include "content/kit/button.h"
#include "content/kit/celebration.h"
#include "content/kit/face.h"
#include "content/kit/motions.h"
#include "content/kit/props.h"
#include "content/kit/scenery.h"
#include "content/kit/shading.h"
#include "content/pack/pack.h"
#include "content/splat/splat_art.h"
#include "games/kit/words/splat_kinds.h"
#include "games/splat/contract.h"

namespace zunto::content {
namespace {

using namespace kit;
using namespace palette;

struct Jelly {
    std::string_view name; ///< As its voice says it.
    Colour colour;
};

/// In the order of the colour numbers and their voices.
constexpr std::array<Jelly, splat::jellies::colours> jellyColours{{
    {"blue", blue},
    {"purple", purple},
    {"orange", orange},
    {"red", red},
    {"yellow", yellow},
    {"pink", pink},
    {"green", green},
    {"brown", brown},
}};

// The frame ends at y = 0, so a jelly's origin is at its foot. Mood and wobble both follow k: the
// first copy gets Laughing and 28 + 4 = 32, the second Surprised and 36.
Art fallingJelly(Colour colour, int k)
{
    constexpr std::array moods{Mood::Happy, Mood::Laughing, Mood::Surprised, Mood::Singing, Mood::Happy};
    ClipBuilder item;
    item.frame({-100, -180, 200, 180}).passThrough();
    item.place(wobbling(withFace(kit::jelly(colour), {0, -70}, 92, moods[k % moods.size()], k), 5, 28 + 4 * k));
    return item;
}

} // namespace

Pack splatTheJelly()
{
    using namespace splat;
    Pack pack{jellies::key};
    MovieBuilder& scene = pack.movie();
    scene.place(splat::background, livelyScenery(Scenery::Kitchen));
    // Both covers are empty and hidden, and only supply the names.
    scene.place(jellies::startPicture, Art{}).hidden();
    scene.place(jellies::loading, Art{}).hidden();
    placeSplashes(scene, jellies::splashes);
    for (int number = 1; const Jelly& jelly : jellyColours) {
        for (int k = 1; k <= jellies::ofEachColour; ++k)
            scene.place(contract::numbered(jellies::ofColour(number), k), fallingJelly(jelly.colour, k)).hidden();
        pack.voice(jellySplatTints[std::size_t(number - 1)].voice, jelly.name);
        // The jelly stands above its origin, so it is moved down by 80 to lie over the blot.
        pack.item(number, splatIcon(kit::jelly(jelly.colour).moved(0, 80), lighter(jelly.colour, 0.4), number));
        // Raised only at the end, since the copies, the voice and the icon above all use the same
        // number.
        ++number;
    }
    // The wipe button takes the place of the back button, under its name.
    scene.place(back, wipeButton()).hidden();
    scene.place(splat::confetti, kit::confetti()).hidden();
    pack.promise(jellies::promises());

    pack.music(jellies::music, "playful");
    pack.sound(jellies::instruction, Sound::instruction("Splat the jellies!"));
    return pack;
}

} // namespace zunto::content
