#include "content/flashcards/deck.h"
#include "content/kit/palette.h"

namespace zunto::content {
namespace {

using namespace palette;
using enum kit::Scenery;

constexpr auto professions = std::to_array<PictureCard>({
    {"artist", purple, Playroom, Trick::Dance, "swish"},
    {"astronaut", sky, Space, Trick::Fly, "rocket"},
    {"builder", yellow, BuildingSite, Trick::Bounce, "hammer"},
    {"chef", orange, Kitchen, Trick::Dance, "sizzle"},
    {"doctor", teal, Bedroom, Trick::Bounce, "ding"},
    {"farmer", green, Farm, Trick::Dance, "cow"},
    {"firefighter", red, TownRoad, Trick::Bounce, "fire engine"},
    {"mechanic", blue, BuildingSite, Trick::Somersault, "rattle"},
    {"pilot", sky, Sky, Trick::Fly, "plane"},
    {"police officer", blue, TownRoad, Trick::Bounce, "whistle"},
    {"scientist", lime, Playroom, Trick::Spin, "bubbles"},
    {"teacher", pink, Playroom, Trick::Dance, "bell"},
});

} // namespace

/// People at their work, each where the work is done. Every tap on a card clicks, and the words are the voices' own.
Pack flashCardProfession()
{
    Pack pack{"FlashCardProfession"};
    placePictureDeck(
        pack, professions,
        {.rootFrame = 3, .voices = Voices::Vocals, .icon = {"farmer", "chef", "doctor"}, .iconColour = purple});
    return pack;
}

} // namespace zunto::content
